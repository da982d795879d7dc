/*
 * Puts small interface components into a bare canvas and lets frames run, since these parts do
 * their work in their own updates. It checks which spare event system wakes, when a shared
 * background shows, how a material scrolls, how a box scales with the screen, and the timing of
 * dots and text pulses. Most checks therefore follow a RunFrames or RunSeconds call.
 */
#include "content/ui/UiKit.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "support/GameTest.h"
#include "ui/EventSystemHandler.h"
#include "ui/highlights/UIHPulse.h"
#include "ui/transitions/SimpleTransition.h"
#include "ui/widgets/BackgroundMover.h"
#include "ui/widgets/SpritesheetAnimation.h"
#include "ui/widgets/TransformAspectScaler.h"
#include "ui/windows/WindowsBackgroundBehaviour.h"

namespace Brimo {
namespace {

using namespace UiKit;

/// The components that act merely by being in a scene.
class ScenePartsTest : public GameTest {
protected:
    template <class T>
    T& OnNewImage() {
        return Picture(canvas, "Image", nullptr, {}).GetGameObject().AddComponent<T>();
    }

    Canvas& canvas = GameObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
};

TEST_F(ScenePartsTest, ASpareEventSystemIsSwitchedOnOnlyWhereThereIsNone) {
    std::vector<Ref<EventSystem>> spares;
    for (int i = 0; i < 2; ++i) {
        GameObject& spare = GameObject::Create("Spare");
        // Switched off before the component is added, so a spare cannot become the current event
        // system by itself.
        spare.SetActive(false);
        spares.push_back(spare.AddComponent<EventSystem>());
        GameObject::Create("Handler").AddComponent<EventSystemHandler>().handledEventSystem = spares.back();
    }
    RunFrames();
    // One handler switches its spare on, and the other then finds a current system and leaves its
    // own off.
    EXPECT_EQ(EventSystem::Current(), spares[0]);
    EXPECT_FALSE(spares[1]->GetGameObject().IsActiveSelf());
}

TEST_F(ScenePartsTest, ABackgroundShowsWhileAnyOfItsWindowsDoes) {
    auto& background = OnNewImage<WindowsBackgroundBehaviour>();
    const auto isShown = [&] {
        // The background follows its windows during a frame, so one has to pass before its image
        // is asked.
        RunFrames();
        return background.GetComponent<Image>()->IsActiveAndEnabled();
    };
    EXPECT_FALSE(isShown());

    SimpleTransition& first = Add<SimpleTransition>(canvas, "First", {});
    // The second window is a TransitionAnimator held as a SimpleTransition. Hiding it does not
    // deactivate its object, so the background stays although both were hidden.
    SimpleTransition& second = Add<TransitionAnimator>(canvas, "Second", {});
    background.windows = {first.GetGameObject(), second.GetGameObject()};
    first.Hide();
    second.Hide();
    EXPECT_TRUE(isShown()) << "an animator leaves its object alone";
    // The destroyed window is still in the list and has to count as not shown.
    Scene::DestroyImmediate(second.GetGameObject());
    EXPECT_FALSE(isShown());
    first.Show();
    EXPECT_TRUE(isShown());

    ExpectError("Two SimpleTransition components");
    // The animator is itself a SimpleTransition, so the object now has two. The error is announced
    // first, because an unexpected one would fail the test.
    first.GetGameObject().AddComponent<TransitionAnimator>();
    RunFrames();
}

TEST_F(ScenePartsTest, ABackgroundScrollsItsOwnCopyOfItsMaterialOrAPlainOne) {
    const auto shared = std::make_shared<Material>(Shaders::sprite);
    const std::array images{OnNewImage<BackgroundMover>().GetComponent<Image>(),
                            OnNewImage<BackgroundMover>().GetComponent<Image>()};
    // The first image gets the shared material and the second keeps none, so the second has to
    // obtain one before it can scroll.
    images[0]->material = shared;
    RunSeconds(0.5);
    for (const Ref<Image>& image : images)
        EXPECT_THAT(image->material->GetTextureOffset("_MainTex"), IsNear(Vec2(-0.5f), 0.02f));
    // The offset moves by one unit per second, yet the shared material stays at zero, so other
    // users of it would not scroll along.
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vec2(0.0f));
}

TEST_F(ScenePartsTest, AnAspectScalerShrinksOnlyForScreensNarrowerThanSixteenToNine) {
    // The scale is the width over 1600, which is 16:9 at a height of 900, held between 0.75 and 1.
    // So 1400 gives 0.875, 900 would give 0.5625 but stops at 0.75, and 2100 stops at 1.
    for (const auto& [width, scale] : {std::pair(2100, 1.0f), {1400, 0.875f}, {1200, 0.75f}, {900, 0.75f}}) {
        Screen::Set(width, 900);
        RectTransform& box = Box(canvas, "Box", {});
        box.GetGameObject().AddComponent<TransformAspectScaler>();
        RunFrames();
        EXPECT_THAT(box.GetLocalScale(), IsNear(Vec3(scale), 0.001f)) << width;
        // The component removes itself once it has scaled the box, so each round needs a new box.
        EXPECT_FALSE(box.GetComponent<TransformAspectScaler>());
    }
}

TEST_F(ScenePartsTest, DotsLightInTurnAndEmptyListsDoNoHarm) {
    Add<LoadingDots>(canvas, "NoDots", {}).allOff = false;
    OnNewImage<SpritesheetAnimation>().fps = 60;

    const LoadingDots& loading = Loading(canvas, "Loading", {{}, {0, 70}});
    const auto dots = loading.GetGameObject().GetComponentsInChildren<Image>();
    std::string lit;
    for (int step = 0; step < 5; ++step) {
        // The first wait is half as long, so the samples at 0.08, 0.24, 0.40 seconds and so on
        // fall between changes. After three single dots comes a dark step, and then the round
        // repeats.
        RunSeconds(step == 0 ? 0.08 : 0.16);
        for (const Ref<Image>& dot : dots) lit += dot->GetRectTransform().Width() > 20.0f ? 'O' : '.';
        lit += ' ';
    }
    EXPECT_EQ(lit, "O.. .O. ..O ... O.. ");
}

TEST_F(ScenePartsTest, ATextPulseWaitsItsDelayAgainAfterAStop) {
    Text& label = Label(canvas, "Label", "", {});
    auto& pulse = label.GetGameObject().AddComponent<UIHText>();
    pulse.text = label;
    pulse.delay = 1.0f;
    pulse.scaleTo = Vec3(2.0f);
    RunFrames();
    // The second round starts from Stop. It passes only if Stop puts the scale back to 1 and the
    // whole delay is waited again.
    for (int play = 0; play < 2; ++play) {
        pulse.Play();
        RunSeconds(0.25);
        EXPECT_EQ(label.GetTransform().GetLocalScale().x, 1.0f);
        // Now 1.25 seconds in, a quarter of a second past the delay, the label is well on its way
        // to twice its size.
        RunSeconds(1.0);
        EXPECT_GT(label.GetTransform().GetLocalScale().x, 1.5f);
        pulse.Stop();
    }
}

}  // namespace
}  // namespace Brimo
