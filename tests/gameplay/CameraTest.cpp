/*
 * Checks how cameras move, by running frames with simulated input and comparing poses with numbers
 * worked out beforehand. The first half follows the player's sphere through the game's camera
 * operator, including its shake and its development modes. The second half drags, flings and
 * pinches cameras over a map on which ten pixels are one unit, so pixel strokes turn directly into
 * expected positions. Several tests replay the same motion at different frame rates and compare
 * the results with those at 60 frames a second.
 */
#include "engine/canvas/EventSystem.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/camera/FollowModes.h"
#include "gameplay/camera/GameCameraPoseProvider.h"
#include "gameplay/camera/MousePoseProviders.h"
#include "gameplay/mapcamera/CameraZoom.h"
#include "gameplay/mapcamera/ScrollCameraInputProvider.h"
#include "menus/UI.h"
#include "menus/map/MapCamera_OLD.h"

namespace Brimo {
namespace {

class CameraTest : public GameplayTest {
protected:
    const GameCameraProps& View() const { return Rig().GetComponent<GameCameraPoseProvider>()->current; }
};

// The distance is checked before a frame has run, so the respawn itself must set it. The last
// check takes the point where the sphere touches the floor, half a unit below its centre, and
// finds it 3.8 units ahead of the camera and 1 unit below it. Ten seconds are long enough for a
// slow drift to show.
TEST_F(CameraTest, AfterARespawnItEasesInBehindTheSphereAndNothingDrifts) {
    game->ManureRespawn({home, Math::Euler(0, 250, 0)});
    EXPECT_FLOAT_EQ(View().distance, 5.8f);
    RunSeconds(10);
    EXPECT_THAT(target->position, IsNear(home));
    EXPECT_THAT(Rig().GetEulerAngles(), IsNear(Vec3(16, 250, 0), 0.01f));
    EXPECT_THAT(Rig().InverseTransformPoint(home + Vec3(0, -0.5f, 0)), IsNear(Vec3(0, -1, 3.8f), 0.01f));
}

// From 350 to 10 degrees the short way is 20 degrees through zero, the long way 340. On the short
// way the view is at most 10 degrees off straight forward, so the bound of 10.1 fails as soon as
// it turns the other way.
TEST_F(CameraTest, ItTurnsTheShortWayPullsBackWithSpeedAndMovesEvenly) {
    game->ManureRespawn({home, Math::Euler(0, 350, 0)});
    const Vec3 velocity = Math::Euler(0, 10, 0) * Dir::forward * 25.0f;
    for (int frame = 0; frame < 180; ++frame) {
        const Vec3 before = Rig().GetPosition();
        // Set again each frame, so that friction and steering do not slow the sphere.
        SetRolling(velocity);
        RunFrames();
        // The product drops the vertical part, so the camera's downward tilt does not count as an
        // angle.
        ASSERT_LE(Math::Angle(Rig().Forward() * Vec3(1, 0, 1), Dir::forward), 10.1f);
        // The first 2.5 seconds are for turning and pulling back. After that the camera must
        // advance exactly as the sphere does, 25 / 60 or about 0.417 units a frame.
        if (frame < 150) continue;
        ASSERT_THAT(Rig().GetPosition() - before, IsNear(velocity / 60.0f, 0.005f));
    }
    EXPECT_NEAR(View().distance, 9.85f, 0.1f);
}

// A sharp turn to the right, of a target that the physics steps do not sample: at each sixth of a second
// the heading is within 2 % of the turn of where it is at 60 frames a second.
TEST_F(CameraTest, ItTurnsAsFastAtEveryFrameRate) {
    BrimoTarget& turning = Spawn<BrimoTarget>();
    game->cameraOperator->SetBrimoTarget(turning);
    // Starts behind a target that faces forward, turns the target by 90 degrees at once and notes
    // the camera's heading six times in one second. The frame rates must be multiples of six, or
    // the whole-number division would take the samples at different times: 30, 60 and 144 give 5,
    // 10 and 24 frames each.
    const auto headingsAt = [&](int framesPerSecond) {
        turning.heading = Dir::forward;
        game->cameraOperator->Reset({home, {}});
        turning.heading = Dir::right;
        turning.SetVelocity(Dir::right * 10.0f);
        std::vector<float> headings;
        for (int sixth = 0; sixth < 6; ++sixth) {
            for (int frame = 0; frame < framesPerSecond / 6; ++frame) engine->RunFrame(1.0 / framesPerSecond);
            headings.push_back(View().angleHorizontal);
        }
        return headings;
    };
    const std::vector<float> reference = headingsAt(60);
    EXPECT_NEAR(reference.front(), 47.6f, 0.1f);
    EXPECT_NEAR(reference.back(), 90.0f, 1.0f);
    for (const int framesPerSecond : {30, 144}) {
        const std::vector<float> headings = headingsAt(framesPerSecond);
        for (std::size_t i = 0; i < headings.size(); ++i)
            EXPECT_NEAR(headings[i], reference[i], 0.02f * 90.0f) << framesPerSecond << " frames a second";
    }
}

// The launch pulls the vertical offset below -2, and it must be back at -0.5 once the sphere has
// landed.
TEST_F(CameraTest, ItDropsForALaunchAndStaysBehindAtTheFinish) {
    body->SetVelocity({0, 12, 5});
    RunSeconds(1);
    EXPECT_LT(View().verticalOffset, -2.0f);
    RunSeconds(4);
    EXPECT_NEAR(View().verticalOffset, -0.5f, 0.01f);

    game->SetCameraMode(CameraMode::gamefinish);
    const Vec3 before = Rig().GetPosition();
    SetRolling({0, 0, 15});
    RunSeconds(1);
    // The sphere rolls off at 15 units a second while the camera moves about one unit in that
    // second, so it is left behind rather than following.
    EXPECT_NEAR(Math::Distance(Rig().GetPosition(), before), 1.0f, 0.1f);
}

TEST_F(CameraTest, AShakeIgnoresAnotherAndEndsAtRest) {
    const Transform& lens = game->cameraOperator->theCamera->GetTransform();
    game->cameraOperator->Shake(0.2f, 0.15f);
    // Had this one been taken, the lens would swing far beyond the bound of 0.22 and would still
    // be moving when the rest position is checked 0.3 seconds after the start.
    game->cameraOperator->Shake(9.0f, 9.0f);
    RunFrames(3);
    EXPECT_THAT(Math::Length(lens.GetLocalPosition()), testing::AllOf(testing::Gt(0.0f), testing::Lt(0.22f)));
    RunSeconds(0.25);
    EXPECT_EQ(lens.GetLocalPosition(), Vec3());

    game->cameraOperator->Shake(9.0f, 1.0f);
    game->FinishGame();
    // No frame runs after the finish, so finishing must put the lens back by itself.
    EXPECT_EQ(lens.GetLocalPosition(), Vec3());
}

// Three switches go round: free look, orbit, then the game's camera again.
TEST_F(CameraTest, TheDevelopmentSwitchGoesThroughFreeLookAndOrbit) {
    // Gives the mouse a known place, so that the next move is a stroke of exactly 500 pixels.
    InputFeed::MoveMouse({});
    game->cameraOperator->ChangeMode();
    const Vec3 start = Rig().GetPosition();
    InputFeed::SetKey(KeyCode::D, true);
    RunFrames(30);
    // Half a second with the key held gives 5 units, so free look flies at 10 units a second.
    EXPECT_THAT(Rig().GetPosition(), IsNear(start + Vec3(5, 0, 0), 0.01f));
    InputFeed::MoveMouse({0, -500});
    RunFrames();
    // The tilt ends just short of straight down.
    EXPECT_NEAR(Rig().GetEulerAngles().x, 89.0f, 0.05f);

    game->cameraOperator->ChangeMode();
    RunFrames();
    EXPECT_THAT(Rig().GetPosition(), IsNear(home + Dir::back * 5.0f));
    InputFeed::MoveMouse({0, 0});
    RunFrames();
    EXPECT_NEAR(Rig().GetEulerAngles().x, 81.8f, 0.05f);
    // Whatever the tilt, going 5 units along the view must lead back to the sphere's centre, which
    // shows that the orbit keeps its distance.
    EXPECT_THAT(Rig().GetPosition() + Rig().Forward() * 5.0f, IsNear(home));

    game->cameraOperator->ChangeMode();
    EXPECT_EQ(game->cameraOperator->CurrentMode(), CameraMode::game);
}

TEST_F(CameraTest, TheLibrarysOrbitAndFollowModesWorkOnAnyObject) {
    auto& orbit = Spawn<MouseOrbitPoseProvider>();
    // Without a target the pose must stay at the origin instead of failing.
    orbit.SetTarget({});
    EXPECT_EQ(orbit.GetPose().position, Vec3());
    auto& sphereOrbit = Spawn<BrimoMouseOrbitPoseProvider>();
    sphereOrbit.SetTarget({});
    EXPECT_EQ(sphereOrbit.GetPose().position, Vec3());

    orbit.SetTarget(floor->GetTransform());
    // Clearing the target keeps its last place as the centre. The floor's centre is at (0, -0.5,
    // 0), and 90 pixels turn the orbit by 90 degrees, so the camera stands 5 units to the left at
    // (-5, -0.5, 0).
    orbit.SetTarget({});
    InputFeed::MoveMouse({});
    InputFeed::MoveMouse({90, 0});
    RunSteps();
    EXPECT_THAT(orbit.GetPose().position, IsNear(Vec3(-5, -0.5f, 0)));

    const Vec3 far{100, 0, 0};
    // At 50 units a second, a physics step of 0.02 seconds covers one unit.
    EXPECT_THAT(ConstantSpeedFollowMode(50).GetIntermediateValue({}, far), IsNear(Dir::right));
    const SmoothDampFollowMode smooth(0.5f, 2.0f);
    EXPECT_GT(smooth.GetIntermediateValue({}, far).x, 0.0f);
    // Both targets are so far off that the speed limit decides the step, so doubling the distance
    // changes nothing.
    EXPECT_EQ(smooth.GetIntermediateValue({}, far), smooth.GetIntermediateValue({}, far * 2.0f));
}

/// A camera that sees a map at z = 0, on which ten pixels are one unit.
class MapCameraTest : public EngineTest {
protected:
    // With a field of view of 90 degrees, a camera 50 units away sees 50 units up and 50 down.
    // That is 100 units on 1000 pixels, and 200 units across the 2000 pixels of width. The two
    // listeners write brackets into a string, so a test can read at once whether each drag that
    // began has also ended.
    MapCameraTest() {
        Screen::Set(2000, 1000);
        camera = Spawn<Camera>();
        camera->fieldOfView = 90.0f;
        camera->GetTransform().SetPosition({0, 0, -50});
        ScrollCamera::OnDragStarted.Add(this, [this] { events += '('; });
        ScrollCamera::OnDragFinished.Add(this, [this] { events += ')'; });
    }

    ScrollCamera& AddScrollCamera() {
        auto& scroll = camera->GetGameObject().AddComponent<ScrollCamera>();
        scroll.SetInteractable(true);
        GameObject::Build("Input", [&](GameObject& object) {
            auto& input = object.AddComponent<ScrollCameraInputProvider>();
            input.scrollCamera = scroll;
            input.oneTouchEnabled = input.twoTouchEnabled = true;
        });
        RunSeconds(1);
        return scroll;
    }

    static RectTransform& AddMap(Vec2 size) {
        return RectTransform::Of(GameObject::Create<RectTransform>("Map")).Place(Anchor::center, {}, size);
    }

    /// The map camera of the earlier map, held within `map`.
    MapCamera_OLD& AddEarlierMapCamera(UI& ui, RectTransform& map) {
        auto& old = *GameObject::Build("Old", [&](GameObject& object) {
                         auto& built = object.AddComponent<MapCamera_OLD>();
                         built.ui = ui;
                         built.camera = camera;
                         built.target = map;
                     }).GetComponent<MapCamera_OLD>();
        old.SetLimits(old.GetLimitsRect(map));
        return old;
    }

    // Leaves the finger down, so the caller decides how the stroke ends. Ten equal moves, one a
    // frame, end exactly at the full offset because each is worked out from the start.
    void Drag(int finger, Vec2 from, Vec2 by) {
        InputFeed::FingerDown(finger, from);
        // The press must be seen at its own place before the finger moves.
        RunFrames(2);
        for (float frame = 1.0f; frame <= 10.0f; ++frame) {
            InputFeed::FingerMove(finger, from + by * (frame / 10.0f));
            RunFrames();
        }
    }

    Vec3 Position() const { return camera->GetTransform().GetPosition(); }

    Ref<Camera> camera;
    std::string events;
};

// The finger moves 3 units a frame. After release the map keeps 0.9 of its speed each frame, which
// adds 3 * 0.9 / 0.1 = 27 units to the 30 already dragged, so it stops at 57. The vertical part of
// the stroke has no effect.
TEST_F(MapCameraTest, TheMapFollowsAFingerCoastsAndSpringsBack) {
    ScrollCamera& scroll = AddScrollCamera();
    EXPECT_NEAR(scroll.GetViewWidthOnTargetPlane(), 200.0f, 0.01f);
    Drag(0, {1000, 500}, {-300, 100});
    EXPECT_THAT(Position(), IsNear(Vec3(30, 0, -50), 0.01f));
    InputFeed::FingerUp(0);
    RunSeconds(3);
    EXPECT_NEAR(Position().x, 57.0f, 0.5f);

    // The target lies beyond the end of the map. The next drag pulls the view past the limit at
    // 120, and letting go brings it back there.
    scroll.GoTo(500.0f, false);
    RunSeconds(3);
    Drag(0, {1000, 500}, {-300, 0});
    EXPECT_GT(Position().x, 130.0f);
    InputFeed::FingerUp(0);
    RunSeconds(3);
    EXPECT_NEAR(Position().x, 120.0f, 0.01f);
    EXPECT_EQ(events, "()()");
}

// Dragged at 100 units a second for a sixth of a second, and let go.
TEST_F(MapCameraTest, AFlungMapCoastsAsFarAtEveryFrameRate) {
    ScrollCamera& scroll = AddScrollCamera();
    // Returns how far the map goes on after the release. At 60 frames a second the finger moves
    // 100 / 60 or 1.67 units a frame, and nine times that is the 15 units expected below.
    const auto coastAt = [&](int framesPerSecond) {
        const double frame = 1.0 / framesPerSecond;
        // Far enough from the limit at 120 that the drag and the coast, about 32 units together,
        // do not reach it.
        scroll.GoTo(40.0f, true);
        InputFeed::FingerDown(0, {1000, 500});
        for (int i = 1; i <= 2 + framesPerSecond / 6; ++i) {
            // The first two frames hold the finger still, so the motion lasts a sixth of a second
            // at each rate.
            if (i > 2) InputFeed::FingerMove(0, {1000.0f - 1000.0f * static_cast<float>(i - 2) * frame, 500});
            engine->RunFrame(frame);
        }
        const float released = Position().x;
        InputFeed::FingerUp(0);
        for (int i = 0; i < 3 * framesPerSecond; ++i) engine->RunFrame(frame);
        return Position().x - released;
    };
    const float reference = coastAt(60);
    EXPECT_NEAR(reference, 15.0f, 0.1f);
    for (const int framesPerSecond : {30, 144})
        EXPECT_NEAR(coastAt(framesPerSecond), reference, 0.02f * reference)
            << framesPerSecond << " frames a second";
}

// A mouse reports where it is every 8 ms. At a high frame rate many frames see no new position, and some see
// two reports' worth of movement in less than 8 ms.
TEST_F(MapCameraTest, AMouseFlingCoastsAsFarAtEveryFrameRateUnlessTheMouseStoodStill) {
    ScrollCamera& scroll = AddScrollCamera();
    constexpr double reportSeconds = 0.008;
    constexpr double pixelsPerSecond = 2000.0;
    constexpr double dragSeconds = 0.1;
    // Pressed `phase` seconds into the first frame, then moved to the left and let go; `holdSeconds` still
    // before the release. Gives how far the map went on after the last frame in which the button was down.
    const auto fling = [&](int framesPerSecond, double phase, double holdSeconds) {
        const double frame = 1.0 / framesPerSecond;
        const double pressed = phase;
        // The extra 0.3 of a report puts the release between two reports, as a real button would
        // be.
        const double released = pressed + dragSeconds + holdSeconds + 0.3 * reportSeconds;
        const auto at = [&](double time) {
            // After 0.1 seconds the mouse stands still, 200 pixels from where it was pressed.
            const double moving = std::min(time - pressed, dragSeconds);
            return Vec2(static_cast<float>(1000.0 - pixelsPerSecond * moving), 500.0f);
        };
        scroll.GoTo(10.0f, true);
        engine->RunFrame(frame);
        InputFeed::MoveMouse(at(pressed));
        InputFeed::SetMouseButton(0, true);
        double reported = pressed;
        float before = 0.0f;
        // Runs through the first frame at or after the release and then stops, so the button goes
        // up exactly once.
        for (double time = frame; time < released + frame; time += frame) {
            // Delivers the reports due by this frame, perhaps none or several, and none from after
            // the release.
            for (; reported + reportSeconds <= std::min(time, released); reported += reportSeconds)
                InputFeed::MoveMouse(at(reported + reportSeconds));
            if (time >= released) {
                before = Position().x;
                InputFeed::SetMouseButton(0, false);
            }
            engine->RunFrame(frame);
        }
        for (int i = 0; i < 3 * framesPerSecond; ++i) engine->RunFrame(frame);
        return Position().x - before;
    };
    const auto medianAt = [&](int framesPerSecond) {
        std::vector<float> coasts;
        // The phases run from 0 to about 7 ms and so cover nearly a whole report interval. How
        // reports fall into frames differs with each, which is why the median is compared and not
        // a single fling.
        for (int i = 0; i < 20; ++i) coasts.push_back(fling(framesPerSecond, i * 0.00037, 0.0));
        std::ranges::sort(coasts);
        EXPECT_GT(coasts.front(), 3.0f) << "a fling died";
        return (coasts[9] + coasts[10]) / 2.0f;
    };
    // At 200 units a second, less the first 1/60 s's tenth, a fling keeps 0.9 of its speed each 1/60 s.
    const float reference = medianAt(60);
    // 200 / 60 or 3.33 units a frame, times nine, gives 30.
    EXPECT_NEAR(reference, 30.0f, 3.0f);
    for (const int framesPerSecond : {100, 144, 200, 240}) {
        SCOPED_TRACE(testing::Message() << framesPerSecond << " frames a second");
        EXPECT_NEAR(medianAt(framesPerSecond), reference, 0.15f * reference);
    }
    for (const int framesPerSecond : {60, 240})
        EXPECT_NEAR(fling(framesPerSecond, 0.002, 0.1), 0.0f, 0.01f) << framesPerSecond << " frames a second";
}

TEST_F(MapCameraTest, EveryDragThatStartedFinishesHoweverItEnds) {
    ScrollCamera& scroll = AddScrollCamera();
    // Runs one drag, ends it in the given way and returns the brackets seen. Lifting all fingers
    // afterwards must add nothing, so a drag that has already ended is not finished a second time.
    const auto eventsOf = [&](float pixels, auto end) {
        scroll.GoTo(60.0f, true);
        Drag(0, {1000, 500}, {pixels, 0});
        end();
        RunFrames(3);
        const std::string seen = events;
        InputFeed::ReleaseAll();
        RunSeconds(2);
        EXPECT_EQ(std::exchange(events, {}), seen);
        return seen;
    };
    // Eight pixels are too few to start a drag, so there is nothing to finish.
    EXPECT_EQ(eventsOf(8, [] { InputFeed::FingerUp(0); }), "");
    EXPECT_EQ(eventsOf(100, [] { InputFeed::FingerCancel(0); }), "()");
    EXPECT_EQ(eventsOf(100,
                       [&] {
                           InputFeed::FingerDown(1, {300, 300});
                           RunFrames(2);
                           InputFeed::FingerUp(1);
                       }),
              "()");
    EXPECT_EQ(eventsOf(100, [&] { scroll.SetInteractable(false); }), "()");
    // The case before has switched interaction off and it stays off, so this drag must not even
    // start. The order of these two cases matters.
    EXPECT_EQ(eventsOf(100, [] {}), "");
}

TEST_F(MapCameraTest, ThePinchCameraPansAndZoomsInsideItsPicture) {
    RectTransform& map = AddMap({400, 200});
    auto& zoom = *GameObject::Build("Zoom", [&](GameObject& object) {
                      auto& built = object.AddComponent<CameraZoom>();
                      built.theCamera = camera;
                      built.translationReferenceTarget = built.maxTranslationLimitReferenceTarget = map;
                      built.minCameraZPos = -50.0f;
                      built.maxCameraZPos = -10.0f;
                  }).GetComponent<CameraZoom>();
    // The view is 200 by 100 units and the map 400 by 200, so the camera's centre can go 100 units
    // sideways and 50 up or down. A request for -500 therefore ends at -100.
    zoom.SetToPositionAndZDistance({-500, 0}, -50.0f);
    EXPECT_THAT(Position(), IsNear(Vec3(-100, 0, -50), 0.01f));
    // 100 pixels to the left move the camera 10 units to the right, and 800 down would move it 80
    // up but for the limit of 50.
    Drag(0, {1000, 900}, {-100, -800});
    RunFrames();
    EXPECT_THAT(Position(), IsNear(Vec3(-90, 50, -50), 0.01f));
    // The first finger is still down at (900, 100). The gap between the two grows from 100 to 350
    // pixels, which brings the camera from -50 to -30.
    Drag(1, {1000, 100}, {250, 0});
    RunFrames();
    EXPECT_NEAR(Position().z, -30.0f, 0.01f);
}

TEST_F(MapCameraTest, TheEarlierMapCameraDragsWithoutPressingButtonsAndFlies) {
    RectTransform& map = AddMap({600, 100});
    auto& ui = Spawn<UI>();
    ui.eventSystem = Spawn<EventSystem>();
    MapCamera_OLD& old = AddEarlierMapCamera(ui, map);
    old.SetToInitalLocation();
    RunSeconds(1);
    Drag(0, {1000, 500}, {-300, 100});
    // The event system is off during a drag, so that a stroke over the menus presses nothing, and
    // must be back on after it.
    EXPECT_FALSE(ui.eventSystem->IsEnabled());
    InputFeed::FingerUp(0);
    RunSeconds(1);
    EXPECT_TRUE(ui.eventSystem->IsEnabled());
    // The map is just as high as the view, so there is no room to move vertically, and this camera
    // does not coast.
    EXPECT_THAT(Position(), IsNear(Vec3(30, 0, -50), 0.01f));

    // The map is 600 wide and the view 200, so the centre stops at -200 on the way to -400.
    old.GoTo({-400, 0, 10, 10});
    EXPECT_TRUE(old.IsTweening());
    RunSeconds(1);
    EXPECT_FALSE(old.IsTweening());
    EXPECT_THAT(Position(), IsNear(Vec3(-200, 0, -50), 0.01f));
}

// Of its way to a new place, it goes as far in a thirtieth of a second at any frame rate.
TEST_F(MapCameraTest, TheEarlierMapCameraEasesAlikeAtEveryFrameRate) {
    RectTransform& map = AddMap({600, 100});
    auto& ui = Spawn<UI>();
    ui.eventSystem = Spawn<EventSystem>();
    MapCamera_OLD& old = AddEarlierMapCamera(ui, map);
    // Returns the share of the whole way covered in the first thirtieth of a second, which takes
    // 1, 2 or 4 frames at 30, 60 or 120 a second. The whole way is known only once the camera has
    // arrived, hence the extra second.
    const auto shareAfter = [&](int framesPerSecond) {
        old.SetToInitalLocation();
        RunFrames();
        const float start = Position().x;
        old.SetDestination({-400, 0, 10, 10});
        for (int frame = 0; frame < framesPerSecond / 30; ++frame) engine->RunFrame(1.0 / framesPerSecond);
        const float eased = Position().x;
        RunSeconds(1);
        return (eased - start) / (Position().x - start);
    };
    const float reference = shareAfter(60);
    // This fits leaving 0.3 of the way in each sixtieth of a second: 1 - 0.3 * 0.3 = 0.91.
    EXPECT_NEAR(reference, 0.91f, 0.001f);
    for (const int framesPerSecond : {30, 120})
        EXPECT_NEAR(shareAfter(framesPerSecond), reference, 0.02f) << framesPerSecond << " frames a second";

    engine->RunFrame(1.0 / 30);
    // A frame of a thirtieth counts as two sixtieths, each halving the way left, so 0.75 of it is
    // covered.
    EXPECT_THAT(LerpFollowMode(0.5f).GetIntermediateValue({}, Dir::right), IsNear(Dir::right * 0.75f));
}

}  // namespace
}  // namespace Brimo
