/*
 * Builds the gallery scene and clicks through it with simulated mouse input, checking window
 * stacking, the underlay, sounds and widgets. Click finds a part by its path, presses at its
 * centre on the screen and waits for transitions, while QuickClick returns after two frames so
 * that a test can act in the middle of one. Clicks go to whatever lies on top at that point, so
 * clicking a covered button is a way to hit the underlay. Results are read from the window
 * manager, the click counter and the parts themselves.
 */
#include "content/ui/UIGallery.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/GameTest.h"
#include "ui/UIPublicEvents.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {

namespace {

/// Drives the gallery with the mouse. The game is paused throughout: the interface must not care.
class UIGalleryTest : public GameTest {
protected:
    UIGalleryTest() {
        Scene::Register("gallery", BuildUIGallery);
        engine->LoadScene("gallery");
        RunFrames(2);
        // Set after the scene has loaded. Windows that moved on scaled time would never finish
        // their transitions, and the waits in Click would not help.
        Time::SetScale(0);
        UIPublicEvents::OnUIButtonClicked.Add(this, [this] { ++clickSounds; });
    }

    template <class T = RectTransform>
    static T& Part(std::string_view path) {
        // The path starts below the Gallery object and has to exist, because the result is used
        // without a check.
        return *GameObject::Find("Gallery")->GetTransform().Find(path)->GetComponent<T>();
    }
    static UIWindow& Window(const std::string& name) { return Part<UIWindow>("Windows/" + name); }
    static std::string TopWindow() {
        const Ref<UIWindow> top = UIWindowManager::Instance()->TopWindow();
        return top ? top->GetName() : "";
    }

    void QuickClick(Vec2 point) {
        InputFeed::MoveMouse(point);
        // Press and release are both fed before a frame runs, so the input has to register a click
        // that begins and ends between two frames.
        InputFeed::SetMouseButton(0, true);
        InputFeed::SetMouseButton(0, false);
        RunFrames(2);
    }
    /// Waits for the transitions that it starts.
    void Click(Vec2 point) {
        QuickClick(point);
        RunSeconds(0.3);
    }
    void Click(std::string_view path) { Click(Part(path).ScreenCenter()); }

    const Vec2 corner{5, 5};
    int clickSounds = 0;
};

TEST_F(UIGalleryTest, WindowsStackAndTheUnderlayGuardsAllBelowTheTopOne) {
    const Graphic& underlay = Part<Graphic>("Windows/Underlay");
    // The sizes are 16:9, 4:3 and a very wide screen, so a layout that fits just one shape is
    // noticed.
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(size.x);
        Screen::Set(size.x, size.y);
        RunFrames();
        Click("Page/OpenScreen");
        EXPECT_EQ(TopWindow(), "Screen");
        // One pixel from the left edge still hits the window, so the screen window covers the full
        // width at every size.
        EXPECT_EQ(EventSystem::HitTest({1, size.y / 2})->GetName(), "Screen");
        EXPECT_FLOAT_EQ(underlay.color.a, 0.618f);

        Click("Windows/Screen/Content/More");
        EXPECT_EQ(TopWindow(), "Dialog");
        // The underlay takes its strength from the top window: 0.618 under the screen and 0.2
        // under the dialog.
        EXPECT_FLOAT_EQ(underlay.color.a, 0.2f);
        Click("Windows/Screen/CloseButton");
        EXPECT_EQ(TopWindow(), "Screen") << "that click fell on the underlay";

        Click("Windows/Screen/Content/More");
        // A click inside the dialog does not reach the underlay, so the dialog stays open.
        Click("Windows/Dialog/Content");
        EXPECT_EQ(TopWindow(), "Dialog");
        Click("Windows/Dialog/CloseButton");
        Click("Windows/Screen/CloseButton");
        EXPECT_EQ(TopWindow(), "");
        EXPECT_FALSE(EventSystem::IsPointerOverUI(corner));

        Click("Page/OpenInfo");
        EXPECT_EQ(TopWindow(), "Info");
        // The underlay of the info window takes this click. It closes that window, and the button
        // beneath does not open the screen.
        Click("Page/OpenScreen");
        EXPECT_EQ(TopWindow(), "");
    }
}

TEST_F(UIGalleryTest, AHidingWindowTakesNoSecondClick) {
    int closes = 0;
    Window("Screen").OnWindowClose.Add(this, [&] { ++closes; });
    Click("Page/OpenScreen");
    const Vec2 close = Part("Windows/Screen/CloseButton").ScreenCenter();
    QuickClick(close);
    // Two frames after the click the window is still hiding, so the next click really falls on a
    // window that is on its way out.
    ASSERT_TRUE(Window("Screen").GetGameObject().IsActiveSelf());
    Click(close);
    EXPECT_EQ(closes, 1);
    // One sound for opening and one for closing. The click during the hide is silent.
    EXPECT_EQ(clickSounds, 2);
}

TEST_F(UIGalleryTest, NothingIsLeftToBlockInputAfterHidesOutOfTurn) {
    Click("Page/OpenScreen");
    Click("Windows/Screen/Content/More");
    // Hides the screen window while the dialog lies above it, so the windows close in a different
    // order than they opened.
    Window("Screen").Hide(false);
    Click(corner);
    EXPECT_EQ(CountLogged("Something went wrong"), 1);

    for (const std::string name : {"Dialog", "Bubble"}) {
        QuickClick(Part("Page/Open" + name).ScreenCenter());
        // Just a few frames after the click the window is still appearing, so Hide has to cut off
        // a transition in progress.
        RunFrames();
        ASSERT_TRUE(Window(name).isVisible);
        Window(name).Hide(true);
        RunSeconds(0.3);
        EXPECT_FALSE(Window(name).GetGameObject().IsActiveSelf());
    }
    // A page button that still works shows that neither a window nor the underlay was left behind
    // to catch clicks.
    Click("Page/OpenInfo");
    EXPECT_EQ(TopWindow(), "Info");
}

TEST_F(UIGalleryTest, ABubbleHoldsInputWhileItGrowsThenClosesOnAnyClick) {
    QuickClick(Part("Page/OpenBubble").ScreenCenter());
    // Comes while the bubble grows, so the click is swallowed: it opens no screen and does not
    // close the bubble either. The wait inside Click then lets the bubble finish.
    Click("Page/OpenScreen");
    EXPECT_EQ(TopWindow(), "");
    EXPECT_TRUE(Window("Bubble").isVisible);
    Click(corner);
    EXPECT_FALSE(Window("Bubble").isVisible);

    Click("Page/OpenBubble");
    // Once grown, the bubble closes on a click on itself as well as on one beside it.
    Click("Windows/Bubble");
    EXPECT_FALSE(Window("Bubble").isVisible);
}

TEST_F(UIGalleryTest, ButtonsSoundUnlessDisabledAndWidgetsAnswer) {
    // The one test here that lets game time run, so the widgets can be watched at normal speed.
    Time::SetScale(1);
    Click("Page/Disabled");
    EXPECT_EQ(clickSounds, 0);
    int starSounds = 0;
    UIPublicEvents::OnUIStarAppeared.Add(this, [&] { ++starSounds; });
    Click("Page/Widgets/Reward");
    RunSeconds(3);
    EXPECT_EQ(clickSounds, 1);
    EXPECT_EQ(starSounds, 3);
    EXPECT_EQ(Part<CurrencyDisplay>("Page/Widgets/Counter").valueField->text, "370");

    // Waits for the badge to be clear, then solid, then clear again, so it has to blink and not
    // merely fade once.
    for (const float alpha : {0.0f, 1.0f, 0.0f})
        EXPECT_TRUE(RunUntil([&] { return Part<Graphic>("Page/Widgets/Badge").color.a == alpha; }, 1));

    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // Clicks 30 units to each side of the centre. Just one address may open, so the link covers
    // part of the text and not all of it.
    for (const float offset : {-30.0f, 30.0f})
        Click(Part("Page/Controls/Link").ScreenCenter() + Vec2(offset, 0));
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/"));
}

TEST_F(UIGalleryTest, TheWholePageAndAWindowTakeFewDrawCalls) {
    Click("Page/OpenDialog");
    Graphics::Capture();
    // The lower bound makes sure that a frame was really drawn and counted. Otherwise a count of
    // zero would satisfy the upper one.
    EXPECT_GT(Graphics::LastFrame().drawCalls, 3);
    EXPECT_LE(Graphics::LastFrame().drawCalls, 30);
}

}  // namespace

}  // namespace Brimo
