/*
 * Checks moving platforms, see-saws, belts, trampolines and push boxes, both by where they are and
 * by what they do to bodies touching them. Each case wires an object by hand, raises the level
 * events, and then compares positions and speeds after a counted number of steps. A step lasts
 * 0.02 s, so 50 steps are a second. Settings are changed before the level is started or restarted,
 * so that the new run begins with them.
 */
#include "gameplay/objects/BalancePlatform.h"
#include "gameplay/objects/Conveyor.h"
#include "gameplay/objects/MovingPlatform.h"
#include "gameplay/objects/ObjectsTest.h"
#include "gameplay/objects/PushObject.h"
#include "gameplay/objects/Trampoline.h"

namespace Brimo {
namespace {

class PlatformsTest : public ObjectsTest {
protected:
    /// Runs from x = 0 to x = 8 in 4 s, and back in 2 s.
    MovingPlatform& AddPlatform() {
        // AddFloor's body is centred at y = -0.5, as are the path points, so the surface stays at
        // y = 0 while it travels.
        Rigidbody& body = AddBody(AddFloor(), true);
        auto& platform = body.GetGameObject().AddComponent<MovingPlatform>();
        platform.rigidbody = body;
        platform.path = {{{0, -0.5f, 0}}, {{4, -0.5f, 0}}, {{8, -0.5f, 0}}};
        platform.forwardDuration = 4.0f;
        platform.backwardsDuration = 2.0f;
        return platform;
    }

    BalancePlatform& AddSeeSaw(bool isAutomatic) {
        // The same flag decides how the body is set up and whether the platform moves it, so an
        // automatic see-saw follows its timetable and a free one is left to the physics. The top
        // lies at y = 0.2, where a ball of radius 0.5 rests at 0.7.
        Rigidbody& body = AddBody(AddBox({}, {4, 0.4f, 6}), isAutomatic);
        body.mass = 5.0f;
        auto& platform = body.GetGameObject().AddComponent<BalancePlatform>();
        platform.rigidbody = body;
        platform.platformAngle = 10.0f;
        platform.automaticMovement = isAutomatic;
        return platform;
    }
};

TEST_F(PlatformsTest, FollowTheirTimetable) {
    using enum MovingObject::LoopType;
    const struct {
        float delay, startT, pause;
        int direction;
        MovingObject::LoopType loop;
        std::array<float, 6> xEachSecond;
    } cases[] = {
        {0, 0.5f, 0, 1, yoyo, {4, 6, 8, 4, 0, 2}}, {0, 1, 1, 1, yoyo, {8, 8, 4, 0, 2, 4}},
        {2, 0, 0, 1, yoyo, {0, 0, 0, 2, 4, 6}},    {0, 0.5f, 1, 1, rewind, {4, 6, 8, 8, 2, 4}},
        {0, 0, 0, -1, yoyo, {8, 4, 0, 2, 4, 6}},
    };
    MovingPlatform& platform = AddPlatform();
    for (const auto& each : cases) {
        platform.startDelay = each.delay;
        platform.startT = each.startT;
        platform.forwardPause = each.pause;
        platform.startDirection = each.direction;
        platform.loopType = each.loop;
        RestartLevel();
        // One step puts the platform at its starting point, which is the first value of the row.
        RunSteps();
        for (const float x : each.xEachSecond) {
            EXPECT_NEAR(platform.rigidbody->GetPosition().x, x, 1e-3f) << "case " << &each - cases;
            RunSteps(50);
        }
    }
}

TEST_F(PlatformsTest, TellTheFastestThatTheyCarryALoad) {
    MovingPlatform& platform = AddPlatform();
    // Back in 2 s, twice as fast as the mean in the middle of the way.
    platform.backwardsCurve = CurveType::EaseInOutQuad;
    StartLevel();
    float fastest = 0.0f;
    // Six seconds cover one whole round, 4 s out and 2 s back. The way back averages 8 / 2 = 4,
    // and this curve peaks at twice the mean, hence 8.
    for (int step = 0; step < 300; ++step) {
        RunSteps();
        fastest = std::max(fastest, Math::Length(platform.rigidbody->GetVelocity()));
    }
    EXPECT_NEAR(fastest, 8.0f, 0.2f);
    EXPECT_NEAR(platform.FastestCarry(0.0f), fastest, 0.1f);

    // Through 20 degrees in a second each way, at an even pace.
    BalancePlatform& seeSaw = AddSeeSaw(true);
    seeSaw.forwardDuration = seeSaw.backwardsDuration = 1.0f;
    // The argument is the distance from the axis, here the end of the board at half its length of
    // 6. The result is 0.349 rad/s * 3 = 1.05.
    EXPECT_NEAR(seeSaw.FastestCarry(3.0f), 20.0f * Math::degToRad * 3.0f, 0.01f);
    seeSaw.forwardDuration = seeSaw.backwardsDuration = 0.0f;
    EXPECT_EQ(seeSaw.FastestCarry(3.0f), 0.0f) << "a move of no length is a jump";
}

TEST_F(PlatformsTest, CarryTheirLoadButDoNotFlingItWhenTheyJump) {
    MovingPlatform& platform = AddPlatform();
    platform.loopType = MovingObject::LoopType::rewind;
    Rigidbody& box = AddBody(AddBox({0, 0.5f, 0}, Vec3(1)));
    StartLevel();
    for (int step = 0; step < 250; ++step) {
        RunSteps();
        // The 250 steps include the jump from 8 to 0 after 4 s. Taken as a movement within one
        // step it would be a speed of 400, which would fling the box; the steady speed is 8 / 4 =
        // 2.
        ASSERT_LT(Math::Length(platform.rigidbody->GetVelocity()), 2.01f);
    }
    EXPECT_NEAR(box.GetVelocity().x, 2.0f, 0.02f);

    // With no duration the whole way is a jump: the platform is at its end and reports no speed.
    platform.forwardDuration = 0.0f;
    RestartLevel();
    RunSteps(3);
    EXPECT_EQ(platform.rigidbody->GetPosition().x, 8.0f);
    EXPECT_EQ(platform.rigidbody->GetVelocity(), Vec3());
}

TEST_F(PlatformsTest, AnAutomaticSeeSawRocksBetweenItsLimits) {
    BalancePlatform& platform = AddSeeSaw(true);
    platform.forwardDuration = platform.backwardsDuration = 1.0f;
    StartLevel();
    RunSteps();
    for (const float angle : {10.0f, 0.0f, -10.0f, 0.0f, 10.0f}) {
        EXPECT_LT(Math::Angle(platform.rigidbody->GetRotation(), Math::Euler(angle, 0, 0)), 0.1f);
        // Twenty degrees take a second, so 25 steps turn it by 10.
        RunSteps(25);
    }
}

TEST_F(PlatformsTest, AFreeSeeSawTipsUnderTheSphereAndLevelsItself) {
    BalancePlatform& platform = AddSeeSaw(false);
    auto& hinge = platform.GetGameObject().AddComponent<HingeJoint>();
    hinge.useLimits = true;
    hinge.limits = {-10, 10};
    platform.platformHinge = hinge;
    StartLevel();
    AddPlayer({0, 0.7f, 1.5f});
    // The load at +z turns the hinge towards its limit of 10. Once the ball has rolled off, the
    // board has to come level by itself.
    ASSERT_TRUE(RunUntil([&] { return hinge.Angle() > 9.5f; }, 1));
    RunSeconds(12);
    EXPECT_NEAR(hinge.Angle(), 0.0f, 0.6f);

    AddPlayer({0, 0.7f, -1.5f});
    // Waits for the moment when the motor is running and the board is still tilted, so that the
    // reset interrupts the levelling halfway.
    ASSERT_TRUE(RunUntil([&] { return hinge.useMotor && hinge.Angle() < -5.0f; }, 5));
    RunSteps(3);
    Level::OnLevelReset.Raise();
    RunSeconds(3);
    EXPECT_NEAR(hinge.Angle(), 0.0f, 0.1f);

    // A spawned ball goes back to its pool without rolling off first.
    Level::OnLevelStart.Raise();
    Rigidbody& load = AddBall({0, 0.7f, 1.5f});
    ASSERT_TRUE(RunUntil([&] { return hinge.Angle() > 5.0f; }, 1));
    load.GetGameObject().SetActive(false);
    RunSeconds(12);
    EXPECT_NEAR(hinge.Angle(), 0.0f, 0.6f);
}

TEST_F(PlatformsTest, ABeltCarriesWithoutEverSeemingToMove) {
    auto& conveyor = Spawn<Conveyor>();
    conveyor.rigidBody = AddBody(AddFloor(), true);
    conveyor.visualBelt = AddPart(conveyor);
    conveyor.speed = 5.0f;
    Rigidbody& box = AddBody(AddBox({0, 0.5f, 0}, Vec3(1)));
    Rigidbody& ball = AddPlayer({3, 0.5f, 0});
    // Lets the box and the ball settle first, so that what they do later comes from the belt
    // alone.
    RunSeconds(1);
    StartLevel();
    for (int frame = 0; frame < 120; ++frame) {
        engine->RunFrame(1.0 / 60.0);
        // The body has a speed that drags its load along, but its place as drawn must not shift in
        // any frame.
        ASSERT_EQ(conveyor.rigidBody->GetTransform().GetPosition().z, 0.0f);
    }
    EXPECT_NEAR(conveyor.rigidBody->GetVelocity().z, 5.0f, 1e-3f);
    EXPECT_NEAR(box.GetVelocity().z, 5.0f, 0.05f);
    // A ball takes up the rest as spin.
    EXPECT_NEAR(ball.GetVelocity().z, 5.0f * 2.0f / 7.0f, 0.02f);
    EXPECT_NEAR(conveyor.visualBelt->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetTextureOffset().y,
                -2.5f, 0.03f);

    Level::OnLevelReset.Raise();
    RunSeconds(2);
    // The box can only fall asleep once the belt has stopped dragging it.
    EXPECT_TRUE(box.IsSleeping());
}

TEST_F(PlatformsTest, ATrampolineReplacesTheSpeedAlongItsAxisButIgnoresGhosts) {
    // Without gravity the speeds can be compared exactly, as nothing but the trampoline changes
    // them.
    Physics::SetGravity({});
    auto& trampoline = Spawn<Trampoline>();
    // Turns the local z axis to point up, so the ball's speed along y is replaced: -8 becomes 10,
    // while 2 and 3 across the axis are kept.
    trampoline.GetTransform().SetEulerAngles({-90, 0, 0});
    trampoline.trampoline = AddPart(trampoline);
    AddTrigger(trampoline).GetGameObject().AddComponent<TrampolineTrigger>().target = trampoline;
    Rigidbody& ball = AddPlayer({0, 1.1f, 0}, {2, -8, 3});
    RunSteps(4);
    EXPECT_THAT(ball.GetVelocity(), IsNear(Vec3(2, 10, 3)));
    EXPECT_GT(trampoline.trampoline->GetTransform().GetLocalPosition().y, 0.1f);
    // Starting the animation again while the part is still raised must not leave it displaced at
    // the end.
    trampoline.DoAnimation();
    RunSeconds(0.3);
    EXPECT_EQ(trampoline.trampoline->GetTransform().GetLocalPosition().y, 0.0f);

    ball.GetGameObject().SetLayer(Layers::DuravOdadidGhost);
    Launch(ball, {0, 1.1f, 0}, {0, -8, 0});
    RunSteps(4);
    EXPECT_EQ(ball.GetVelocity().y, -8.0f);
}

TEST_F(PlatformsTest, APushBoxSurvivesPausesAndComesBackAfterAFall) {
    Rigidbody& box = AddBody(AddBox({1, 2, 3}, Vec3(1)));
    const MeshRenderer& renderer = AddRenderer(box.GetGameObject());
    const auto& pushObject = box.GetGameObject().AddComponent<PushObject>();
    StartLevel();
    RunSeconds(1);
    const Vec3 velocity = box.GetVelocity(), position = box.GetPosition();
    // Resuming without a pause must change nothing, and a second pause must not store the
    // standstill over the velocity saved by the first.
    Level::OnLevelPause.Raise(false);
    Level::OnLevelPause.Raise(true);
    Level::OnLevelPause.Raise(true);
    RunSeconds(1);
    EXPECT_TRUE(pushObject.IsResting());
    Level::OnLevelPause.Raise(false);
    // Compared before another step runs, since the box is in free fall and gravity would change
    // both values.
    EXPECT_EQ(box.GetVelocity(), velocity);
    EXPECT_EQ(box.GetPosition(), position);

    // There is no floor in this case, so the box falls until it counts as dead and is hidden. The
    // restart has to undo that and hand it back to the physics.
    ASSERT_TRUE(RunUntil([&] { return pushObject.IsDead(); }, 30));
    EXPECT_FALSE(renderer.IsEnabled());
    RestartLevel();
    EXPECT_EQ(box.GetTransform().GetPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(renderer.IsEnabled());
    EXPECT_FALSE(box.IsKinematic());
}

}  // namespace

}  // namespace Brimo
