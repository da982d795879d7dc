/*
 * Checks the service views by clicking their buttons by name and looking at what is still live,
 * what text is shown and which links were opened. The views are opened by static Show calls and
 * found again through Live, which yields nothing once a view is gone. The store and the ads are
 * not started here.
 */
#include "ServicesTest.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "services/views/FollowUsView.h"
#include "services/views/KelvorCross.h"
#include "services/views/LoadingView.h"
#include "services/views/PopupView.h"
#include "services/views/ReviewView.h"

namespace Brimo {
namespace {

class ViewsTest : public ServicesTest {
protected:
    // Clicks need an event system; Load would spawn one, but these tests do not call it.
    ViewsTest() { Spawn<EventSystem>(); }
};

TEST_F(ViewsTest, APopupKeepsTheLatestRequestAndItsCallbackMayOpenAnother) {
    std::string ran;
    PopupView::Show({this, [&] { ran += "first"; }}, false, "one");
    PopupView::Show({this,
                     [&] {
                         // Runs while the click on OK is still being handled, so the popup must
                         // not close the request that its own callback has just made.
                         PopupView::Show({this, [&] { ran += "third"; }}, true, "three");
                     }},
                    false, "two");
    EXPECT_EQ(Scene::FindComponents<PopupView>().size(), 1u);
    // The second argument decides on the Close button: the first two requests pass false, the
    // third passes true.
    EXPECT_FALSE(GameObject::Find("Close"));
    Click("OK");
    EXPECT_EQ(PopupView::Live()->descriptionText->text, "three");
    Click("Close");
    EXPECT_FALSE(PopupView::Live());
    // The first callback was replaced before it could run, and Close dismisses the third popup
    // without running its callback.
    EXPECT_EQ(ran, "");
}

TEST_F(ViewsTest, ButtonsOpenOnlyTheLinksThatAreSet) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Settings::Set("applicationId", "org.example.game");
    Settings::Set("privacyUrl", "https://example.org/privacy");
    ReviewView::Show();
    Click("OK");
    FollowUsView::Show();
    // No address is set for Visit, so its click must add nothing to the list.
    for (const char* button : {"Visit", "Privacy", "Close"}) Click(button);
    EXPECT_THAT(opened,
                testing::ElementsAre("market://details?id=org.example.game", "https://example.org/privacy"));
    EXPECT_FALSE(ReviewView::Live() || FollowUsView::Live());
}

TEST_F(ViewsTest, OnlyTheCrossPromotionOutlastsASceneLoad) {
    const Ref<KelvorCross> cross = GameObject::Create("KelvorCross").AddComponent<KelvorCross>();
    ReviewView::Show();
    Scene::Register("empty", [] {});
    engine->LoadScene("empty");
    RunFrames();
    EXPECT_TRUE(cross);
    EXPECT_FALSE(ReviewView::Live());
}

TEST_F(ViewsTest, TheLoadingDotsCycleWhileTheGameIsPaused) {
    Time::SetScale(0.0f);
    LoadingView::Show();
    RunSeconds(0.5);
    // The first look, after half a second, finds two dots and each further second adds one; after
    // six the count returns to one. Looking midway between changes keeps the check clear of the
    // moment when the text switches.
    for (const int dots : {2, 3, 4, 5, 6, 1, 2}) {
        EXPECT_EQ(LoadingView::Live()->_loadingText->text, "Loading" + std::string(dots, '.'));
        RunSeconds(1.0);
    }
}

}  // namespace
}  // namespace Brimo
