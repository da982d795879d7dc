/*
 * Feeds fingers, mouse buttons and keys into InputFeed, runs frames and compares the events the
 * input sources raise. Record() subscribes a name to an event, every firing appends it to one
 * string, and Take() runs frames and hands that string over, so order and repeats are checked
 * together. Feeding alone raises nothing that is checked; a frame has to run before the events
 * appear. Later tests cover the on-screen pad, the interface blocking presses and scrolling to a
 * child.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "foundation/GameConfig.h"
#include "foundation/input/BrimoInput.h"
#include "foundation/input/GeneralInput.h"
#include "foundation/input/ScrollRectController.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

class InputSourcesTest : public EngineTest {
protected:
    template <class... Args>
    void Record(Event<Args...>& event, std::string name) {
        // The name is captured by value because the handler outlives this call; the event's
        // arguments are dropped.
        event.Add(this, [this, name](Args...) { events += name + " "; });
    }
    /// The events of the next frames.
    std::string Take(int frames = 1) {
        RunFrames(frames);
        // The exchange empties the log, so each call returns just what happened since the last
        // one.
        return std::exchange(events, "");
    }
    static GameObject& CreateCanvas() {
        GameObject& root = GameObject::Create<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<EventSystem>();
        return root;
    }

    std::string events;
};

TEST_F(InputSourcesTest, OnlyAShortStillTouchTaps) {
    Record(GeneralInput::touchInput()->OnTouchTap, "tap");
    Record(GeneralInput::touchInput()->OnTouchEnd, "end");
    // The rows sit on both sides of each limit: 10 frames still tap and 11 do not, a stray equal
    // to the radius taps and one pixel more does not. A radius of zero gives no tap even for a
    // still finger.
    const struct {
        int frames;
        float stray;
        float radius;
        const char* expected;
    } cases[]{{10, 0, 5, "tap end "},
              {11, 0, 5, "end "},
              {5, 5, 5, "tap end "},
              {5, 6, 5, "end "},
              {5, 0, 0, "end "}};
    for (const auto& [frames, stray, radius, expected] : cases) {
        InputFeed::FingerDown(1, {}, radius);
        InputFeed::FingerMove(1, {stray, 0});
        RunFrames(frames);
        InputFeed::FingerUp(1);
        EXPECT_EQ(Take(), expected) << frames << " frames, " << stray << " pixels";
    }
    InputFeed::FingerDown(1, {});
    // A cancelled touch is not a lifted one, so neither tap nor end may follow.
    InputFeed::FingerCancel(1);
    EXPECT_EQ(Take(3), "");
}

// A touch taps for a sixth of a second, a mouse click for a third, at any frame rate.
TEST_F(InputSourcesTest, ATapLastsAsLongAtEveryFrameRate) {
    InputConfig::useMouseInput = true;
    Record(GeneralInput::touchInput()->OnTouchTap, "touch");
    Record(GeneralInput::mouseInput()->OnMouseButtonTap, "click");
    const auto tapsAfter = [&](int framesPerSecond, int frames, bool isMouse) {
        isMouse ? InputFeed::SetMouseButton(0, true) : InputFeed::FingerDown(1, {}, 5);
        for (int frame = 0; frame <= frames; ++frame) {
            // The release is fed just before the last of frames + 1 frames, so the press is held
            // for exactly the given number of frames.
            if (frame == frames) isMouse ? InputFeed::SetMouseButton(0, false) : InputFeed::FingerUp(1);
            engine->RunFrame(1.0 / framesPerSecond);
        }
        return std::exchange(events, "");
    };
    for (const int framesPerSecond : {30, 60, 144}) {
        for (const auto& [isMouse, longest, name] : {std::tuple{false, 6, "touch "}, {true, 3, "click "}}) {
            // At 60 frames a second this is 10 frames for a touch and 20 for a click; one frame
            // longer must no longer tap.
            const int frames = framesPerSecond / longest;
            EXPECT_EQ(tapsAfter(framesPerSecond, frames, isMouse), name)
                << framesPerSecond << " frames a second";
            EXPECT_EQ(tapsAfter(framesPerSecond, frames + 1, isMouse), "")
                << framesPerSecond << " frames a second";
        }
    }
}

TEST_F(InputSourcesTest, ATwoFingerGestureFollowsItsOwnFingers) {
    TouchInput& touch = *GeneralInput::touchInput();
    Record(touch.OnDoubleTouchBegin, "begin");
    Record(touch.OnDoubleTouchDrag, "drag");
    // The end event passes the finger that is still down, or nothing, logged here as -1.
    touch.OnDoubleTouchEnd.Add(
        this, [this](const auto& left) { events += fmt::format("end{} ", left ? left->index : -1); });
    // Four fingers make one gesture, which takes the first two.
    for (int finger = 0; finger < 4; ++finger) InputFeed::FingerDown(finger, {});
    EXPECT_EQ(Take(2), "begin drag ");
    // Finger 3 is not part of the gesture, so lifting it changes nothing. Lifting finger 0 ends
    // the gesture with finger 1 left, and a new one begins with the fingers still down.
    InputFeed::FingerUp(3);
    EXPECT_EQ(Take(), "drag ");
    InputFeed::FingerUp(0);
    EXPECT_EQ(Take(2), "end1 begin ");
    InputFeed::ReleaseAll();
    EXPECT_EQ(Take(2), "end-1 ");
}

TEST_F(InputSourcesTest, MouseAndKeysExistOnlyWhenSwitchedOn) {
    EXPECT_FALSE(GeneralInput::mouseInput() || GeneralInput::keyboardInput() || GeneralInput::dPadInput());
    InputConfig::useMouseInput = InputConfig::useKeyboardInput = true;
    MouseInput& mouse = *GeneralInput::mouseInput();
    Record(mouse.OnMouseButtonDown, "down");
    Record(mouse.OnMouseButtonDrag, "drag");
    Record(mouse.OnMouseMove, "move");
    Record(mouse.OnMouseButtonTap, "tap");
    Record(mouse.OnMouseButtonUp, "up");
    InputFeed::MoveMouse({50, 0});
    InputFeed::SetMouseButton(1, true);
    // While the button is held a movement counts as a drag, so "move" is missing here and returns
    // in the frame that releases it.
    EXPECT_EQ(Take(), "down drag ");
    InputFeed::MoveMouse({60, 0});
    InputFeed::SetMouseButton(1, false);
    EXPECT_EQ(Take(), "tap up move ");

    KeyboardInput& keys = *GeneralInput::keyboardInput();
    keys.AddTrackedKey(KeyCode::A);
    // Tracking a key twice must not double its events: three frames give two stays, not four.
    keys.AddTrackedKey(KeyCode::A);
    Record(keys.OnKeyStay, "stay");
    // The handler resets the tracked keys while the source is still reporting them, so that loop
    // has to cope with the change.
    keys.OnKeyDown.Add(this, [&](KeyCode) { keys.ResetTrackedKeys(); });
    InputFeed::SetKey(KeyCode::A, true);
    EXPECT_EQ(Take(3), "stay stay ");
}

TEST_F(InputSourcesTest, TheDPadSumsItsButtons) {
    struct Held : Object, DPadButton {
        bool IsPressed() const override { return true; }
    } held;
    using enum DPadInput::Direction;
    // Up and down cancel out and left leaves -1. Direction 7 is none of the named ones and must
    // add nothing.
    for (const auto direction : {up, down, left, DPadInput::Direction{7}})
        DPadInput::RegisterButton(held, direction);
    InputConfig::useDPadInput = true;
    GeneralInput::dPadInput()->OnDPad.Add(
        this, [this](Vec2 input) { events += fmt::format("{},{}", input.x, input.y); });
    EXPECT_EQ(Take(), "0,0");
    // The held buttons count only from here; under the previous INPUT_TYPE the same buttons summed
    // to 0,0.
    GameConfig::INPUT_TYPE = 2;
    EXPECT_EQ(Take(), "-1,0");
}

TEST_F(InputSourcesTest, PointerSourcesIgnorePressesOnTheInterface) {
    CreateCanvas().AddChild<RectTransform>("Button").AddComponent<Image>();
    for (BrimoInput* source :
         std::vector<BrimoInput*>{&Spawn<BrimoTouchInput>(), &Spawn<BrimoMouseInput>()}) {
        Record(source->OnInputBegin, "begin");
        Record(source->OnTap, "tap");
        Record(source->OnInputEnd, "end");
    }
    // The first point lies on the image, so neither source may react; the second misses it. Both
    // sources hear the mouse, hence each event twice, and a press and release fed together still
    // give begin, tap and end.
    for (const auto& [point, expected] :
         {std::pair{Vec2(640, 360), ""}, {Vec2(5), "begin begin tap end tap end "}}) {
        InputFeed::MoveMouse(point);
        InputFeed::SetMouseButton(0, true);
        InputFeed::SetMouseButton(0, false);
        EXPECT_EQ(Take(3), expected);
    }
}

TEST_F(InputSourcesTest, AScrollViewGlidesToAChildAndSaysWhenItArrives) {
    // Both are filled inside build, where the hierarchy is made, and used after it to measure and
    // resize.
    Ref<RectTransform> content;
    Ref<RectTransform> child;
    const auto build = [&](GameObject& view) {
        RectTransform::Of(view).SetSize({200, 100});
        content =
            RectTransform::Of(view.AddChild<RectTransform>("Content")).Place(Anchor::left, {}, {1000, 100});
        child = RectTransform::Of(content->GetGameObject().AddChild<RectTransform>("Item"))
                    .Place(Anchor::left, {650, 0}, {100, 100});
        auto& scrollRect = view.AddComponent<ScrollRect>();
        scrollRect.content = content;
        view.AddComponent<ScrollRectController>().scrollRect = scrollRect;
    };
    auto& controller =
        *GameObject::Build("View", build, &CreateCanvas().GetTransform(), ComponentType::Of<RectTransform>())
             .GetComponent<ScrollRectController>();
    RunFrames(3);
    Record(controller.OnScrollingStarted, "started");
    Record(controller.OnArrived, "arrived");
    // The content can travel 1000 - 200 = 800. Centring the item's pivot at 650 in a view 200 wide
    // means scrolling 650 - 100 = 550.
    EXPECT_FLOAT_EQ(controller.GetScrollPositionForChild(*child, true), 550.0f / 800.0f);
    EXPECT_FALSE(controller.IsItemVisible(*child));

    controller.ScrollToChild(*child, false);
    EXPECT_EQ(Take(120), "started arrived ");
    EXPECT_NEAR(controller.GetDistanceFromCenter(*child), 50.0f, 1.0f);  // To its pivot, its left edge.
    EXPECT_TRUE(controller.IsItemVisible(*child));

    // The content is now as wide as the view, so there is no distance to scroll, and the position
    // must be 0 instead of a division by zero.
    content->SetWidth(200);
    EXPECT_EQ(controller.GetScrollPositionForChild(*child, false), 0.0f);
}

TEST_F(InputSourcesTest, FingersBeyondTheTwentiethAreIgnored) {
    int begun = 0;
    int ended = 0;
    GeneralInput::touchInput()->OnTouchBegin.Add(this, [&](const TouchInfo&) { ++begun; });
    GeneralInput::touchInput()->OnTouchEnd.Add(this, [&](const TouchInfo&) { ++ended; });
    for (int finger = 0; finger < 25; ++finger) InputFeed::FingerDown(finger, {});
    RunFrames(3);
    // The five fingers that were ignored on touching down must stay silent on lifting too, or ends
    // would outnumber begins.
    for (int finger = 0; finger < 25; ++finger) InputFeed::FingerUp(finger);
    RunFrames(3);
    EXPECT_EQ(begun, 20);
    EXPECT_EQ(ended, 20);
}

}  // namespace
}  // namespace Brimo
