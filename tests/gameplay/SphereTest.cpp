/*
 * Drives a sphere with flicks, pad events, keys and fingers, lets the simulation run, then checks
 * how it moved and which events it raised. A flick passes through the input processor and becomes
 * push and spin during the physics steps, so nothing can be measured before RunSteps. The cases
 * share the fixture's game, sphere, body and target, and use Respawn between measurements to start
 * from the same state. SteeringTest cuts this path short: it reads the gathered input itself,
 * before the sphere turns it into motion.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/effects/HitEffects.h"
#include "gameplay/sphere/GameInputProcessor.h"
#include "gameplay/sphere/Powerups.h"

namespace Brimo {
namespace {

using SphereTest = GameplayTest;
using enum BrimoTarget::StatesAir;

TEST_F(SphereTest, APushFromRestIsLimitedAndANudgeIsDamped) {
    // A force of 360 and a torque of 47.25 for one step, shared between speed and spin.
    Flick({0, 100});
    RunSteps(10);
    EXPECT_THAT(body->GetVelocity(), IsNear(Vec3(0, 0, 1.26f), 0.03f));

    // In plain proportion to the push above, a flick of 2 would give 1.26 * 2 / 100 = 0.025. The
    // ceiling of 0.002 below is under a tenth of that, so small flicks must be weakened more than
    // linearly.
    game->Respawn();
    Flick({0, 2});
    RunSteps(2);
    EXPECT_THAT(body->GetVelocity().z, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.002f)));
}

TEST_F(SphereTest, AtTopSpeedOnlyBrakingAndTurningStillAct) {
    // Returns only what one step adds to a roll at 16. Respawning first keeps the effect of one
    // flick out of the next measurement.
    const auto changeBy = [&](Vec2 flick) {
        game->Respawn();
        Flick(flick);
        SetRolling({0, 0, 16});
        RunSteps();
        return body->GetVelocity() - Vec3(0, 0, 16);
    };
    // Pushing on along the motion gains nothing, while the same flick backwards or sideways still
    // changes the speed by more than 1 in a single step.
    EXPECT_LE(changeBy({0, 100}).z, 0.0f);
    EXPECT_LT(changeBy({0, -100}).z, -1.0f);
    EXPECT_GT(changeBy({100, 0}).x, 1.0f);
    EXPECT_NEAR(sphere->ForceAttenuator(14.4f), 0.862f, 0.001f);

    // A speed put on the body from outside is cut as well: 40 has to be down to 30 or less after
    // one step.
    SetRolling({0, 0, 40});
    RunSteps();
    EXPECT_LE(Math::Length(body->GetVelocity()), 30.0f);
}

TEST_F(SphereTest, OnIceAPushMostlySpinsIt) {
    floor->GetGameObject().tag = "Slippery";
    floor->material = std::make_shared<PhysicMaterial>();
    floor->material->staticFriction = floor->material->dynamicFriction = 0.0f;
    // With Minimum the floor's zero wins whatever friction the sphere's own material has.
    floor->material->frictionCombine = PhysicCombine::Minimum;
    Flick({0, 100});
    RunSteps();
    EXPECT_TRUE(target->isOnSlippery);
    // This is 15 percent of the 1.26 that the same flick gives on the ordinary floor; the rest
    // shows up as spin.
    EXPECT_NEAR(body->GetVelocity().z, 0.189f, 0.005f);
    EXPECT_NEAR(body->GetAngularVelocity().x, 17.0f, 0.3f);
}

TEST_F(SphereTest, SteeringDoesNothingForFiveStepsInTheAirAndLittleAfter) {
    body->SetPosition({0, 5, 0});
    body->SetVelocity({0, 4, 0});
    Flick({100, 0});
    RunSteps(3);
    // The state still reads GROUND three steps after the sphere was lifted off, yet the sideways
    // speed is exactly zero. Steering is therefore already withheld before the state changes,
    // which happens on the fourth step.
    EXPECT_EQ(target->stateAir, GROUND);
    EXPECT_EQ(body->GetVelocity().x, 0.0f);
    RunSteps();
    EXPECT_EQ(target->stateAir, AIR_ASCENDING);

    Flick({100, 0});
    RunSteps();
    EXPECT_NEAR(body->GetVelocity().x, 0.164f, 0.003f);
    // By now 25 steps, or half a second, have passed since the launch at 4 upwards, so the sphere
    // is beyond its highest point.
    RunSteps(20);
    EXPECT_EQ(target->stateAir, AIR_DESCENDING);
    EXPECT_TRUE(RunUntil([&] { return target->stateAir == GROUND; }));
}

TEST_F(SphereTest, AFallKillsDeeperTheFasterItBeganAndRespawnsAtTheSpawnPoint) {
    // The floor is shrunk so that a sphere released at x = 50 falls past it.
    floor->SetSize({4, 1, 4});
    const Vec3 spawn{1, 0.5f, 1};
    game->SetSpawnPoint({spawn, {}});
    std::optional<float> depth;
    game->OnSphereDeath.Add(this, [&] {
        // Every fall starts at a height of 100, so this is the distance fallen. Respawning inside
        // the handler has to work, since the sphere dies in the middle of a step.
        depth = 100.0f - target->position.y;
        game->Respawn();
    });
    // The allowance grows with the speed at the start, then levels off: the first two pairs rise
    // by 0.4 for each unit of speed, which would give 26.6 at 24 instead of 25.
    for (const auto& [speed, allowed] : {std::pair{0.0f, 17.0f}, {10.0f, 21.0f}, {24.0f, 25.0f}}) {
        // Without the reset, RunUntil would be satisfied at once by the depth of the previous
        // fall.
        depth.reset();
        game->ManureRespawn({{50, 100, 0}, {}});
        body->SetVelocity({speed, 0, 0});
        ASSERT_TRUE(RunUntil([&] { return depth.has_value(); }));
        // Death is noticed at a step, when the sphere is already a little too deep. The window for
        // 17 runs from 16.9 to 17.5.
        EXPECT_NEAR(*depth, allowed + 0.2f, 0.3f);
        RunSeconds(3);
        EXPECT_THAT(target->position, IsNear(spawn, 0.01f));
    }
}

TEST_F(SphereTest, TriggersAreToldApartByTagAndRelayedOnlyWhileActive) {
    std::vector<std::string> reached;
    const auto listen = [&](Event<Collider&>& event, std::string name) {
        // The name is captured by value because the parameter is gone by the time the event is
        // raised; the list is captured by reference and outlives the rolls.
        event.Add(this, [&reached, name](Collider& trigger) {
            reached.push_back(name + ":" + trigger.GetGameObject().tag);
        });
    };
    listen(game->OnCollectableReached, "coin");
    listen(game->OnCheckpointV2Reached, "gate");
    listen(game->OnCheckpointReached, "point");
    listen(game->OnSpawnpointReached, "spawn");
    listen(game->OnKeyReached, "key");
    game->OnFinishReached.Add(this, [&] { reached.push_back("finish"); });
    float z = 0.0f;
    // The boxes stand in a row at z = 2, 4 and so on up to 14, so the order of the tags is the
    // order of the events. "Other" is there to show that an unknown tag raises nothing.
    for (const char* tag :
         {"Collectable", "CheckpointV2", "Checkpoint", "Other", "Spawnpoint", "LevelKey", "Finish"}) {
        BoxCollider& trigger = AddBox({0, 0.5f, z += 2.0f}, {2, 2, 0.2f});
        trigger.isTrigger = true;
        trigger.GetGameObject().tag = tag;
    }
    const auto rollThrough = [&] {
        game->Respawn();
        SetRolling({0, 0, 15});
        // At 15 this would cover 22.5, which leaves room for slowing down before the last box at
        // 14.
        RunSeconds(1.5);
    };
    game->Activate();
    rollThrough();
    EXPECT_THAT(reached, testing::ElementsAre("coin:Collectable", "gate:CheckpointV2", "point:Checkpoint",
                                              "spawn:Spawnpoint", "key:LevelKey", "finish"));

    reached.clear();
    game->Deactivate();
    // The sphere is switched on by hand so that it can roll through the boxes again; the list then
    // stays empty because nothing is relayed, not because nothing was touched.
    sphere->SetActive(true);
    rollThrough();
    EXPECT_THAT(reached, testing::IsEmpty());
}

TEST_F(SphereTest, TheFirstTouchComesOnceAResetAndNotFromADragBeforeTheStart) {
    int starts = 0;
    game->OnSphereStart.Add(this, [&] { ++starts; });
    // A drag made while the game is not interactable must be dropped, not saved up: after it
    // becomes interactable the sphere neither starts nor leaves its place.
    game->SetInteractable(false);
    Flick({0, 100});
    RunSteps();
    game->SetInteractable(true);
    RunSteps(5);
    EXPECT_EQ(starts, 0);
    EXPECT_THAT(target->position, IsNear(home));

    // Two flicks before one step still count as a single start. Only the respawn below makes the
    // next flick count again.
    Flick({0, 100});
    Flick({0, 100});
    RunSteps();
    EXPECT_EQ(starts, 1);
    game->Respawn();
    Flick({0, 100});
    RunSteps();
    EXPECT_EQ(starts, 2);
}

TEST_F(SphereTest, TheDPadAcceleratesAlongTheHeadingTurnsAndReverses) {
    InputConfig::useDPadInput = true;
    game->SetInputType(2);
    const Ref<DPadInput> pad = GeneralInput::dPadInput();
    // The events are fired by hand, and each direction stays in force over the following steps
    // until another is fired.
    pad->SetEnabled(false);
    pad->FireDPadEvent({0, 1});
    RunSteps(25);
    EXPECT_THAT(body->GetVelocity(), IsNear(Vec3(0, 0, 8.7f), 0.5f));
    pad->FireDPadEvent({1, 0});
    RunSteps(25);
    EXPECT_NEAR(Math::Angle(Dir::forward, target->heading), 65.0f, 8.0f);
    // The angle has no sign, so this is what tells a turn to the right from one to the left.
    EXPECT_GT(target->heading.x, 0.0f);
    pad->FireDPadEvent({0, -1});
    RunSteps(50);
    // Reversing is kept in headingDirection; the heading itself still points to the right and is
    // not flipped.
    EXPECT_EQ(target->headingDirection, -1);
    EXPECT_GT(target->heading.x, 0.0f);
}

TEST_F(SphereTest, PowerupsHoldItToAWallOrBounceItUntilTheyRunOut) {
    // The wall's face lies at x = 0.5, so a sphere of radius 0.5 at x = 0 just touches it.
    AddBox({1, 50, 0}, {1, 100, 100});
    game->ManureRespawn({{0, 80, 0}, {}});
    RunSteps(2);
    const Ref<MagnetPowerup> magnet = sphere->GetGameObject().AddComponent<MagnetPowerup>();
    magnet->Init(1.0f);
    RunSteps(2);
    body->SetVelocity({-1, 0, 5});
    // Leaving at 1 for 0.9 s would carry the sphere 0.9 from the wall without the magnet. Together
    // with the two steps before, 0.94 s of its one second have passed; the 0.2 s below go past the
    // end, and the Ref becomes empty once the component is gone.
    RunSeconds(0.9);
    EXPECT_NEAR(target->position.x, 0.0f, 0.02f);
    RunSeconds(0.2);
    EXPECT_FALSE(magnet);

    const auto bouncesFromADrop = [&] {
        game->ManureRespawn({{-5, 3, 0}, {}});
        return RunUntil([&] { return target->velocity.y > 2.0f; }, 1.0);
    };
    sphere->GetGameObject().AddComponent<BouncePowerup>().Init(1.0f);
    // Both drops share one powerup of a second. The first call returns at the bounce, and the
    // second drop lands too late to get one.
    EXPECT_TRUE(bouncesFromADrop());
    EXPECT_FALSE(bouncesFromADrop());

    // The message has to be announced before the step in which the powerup without Init reports it
    // and removes itself.
    ExpectError("Please call Init first");
    const Ref<BouncePowerup> unready = sphere->GetGameObject().AddComponent<BouncePowerup>();
    RunSteps();
    EXPECT_FALSE(unready);
}

TEST_F(SphereTest, AHitThrowsSparksAndALandingDustAsWellAndBothEnd) {
    Collision collision;
    collision.contactCount = 1;
    // The normal points sideways, as from a wall, which gives sparks but no dust. Turning it
    // upwards below makes the same contact a landing.
    collision.contacts[0] = {{1, 2, 3}, Dir::left};
    EXPECT_FALSE(HitEffects::Play(*game, collision, 0.02f));
    EXPECT_FALSE(Scene::FindComponent<ParticleHit>());

    HitEffects::Play(*game, collision, 0.52f);
    const Ref<ParticleHit> hit = Scene::FindComponent<ParticleHit>();
    EXPECT_THAT(hit->GetTransform().GetPosition(), IsNear(Vec3(1, 2, 3)));
    EXPECT_FLOAT_EQ(hit->particleSystems.at(0)->startSizeMultiplier, 0.375f);
    EXPECT_FALSE(Scene::FindComponent<ParticlePuff>());

    collision.contacts[0].normal = Dir::up;
    HitEffects::Play(*game, collision, 3.0f);
    EXPECT_TRUE(Scene::FindComponent<ParticlePuff>());
    EXPECT_TRUE(RunUntil([] { return !Scene::FindComponent<ScalableParticles>(); }));
}

/// The sphere takes nothing, so that a test can see what has gathered.
// Held for half a second, then given a moment to be taken up.
TEST_F(SphereTest, AnArrowKeyPushesAlikeAtEveryFrameRateAndInEveryWindow) {
    InputConfig::useKeyboardInput = true;
    game->SetInputType(1);
    game->SetInputType(1);
    // The key is held for half a second at any rate, 15 frames at 30 a second or 72 at 144, so
    // only the frame length and the window differ between calls.
    const auto speedAfterHolding = [&](int framesPerSecond, int height) {
        Screen::Set(height * 16 / 9, height);
        game->Respawn();
        RunSteps(2);
        InputFeed::SetKey(KeyCode::UpArrow, true);
        for (int frame = 0; frame < framesPerSecond / 2; ++frame) engine->RunFrame(1.0 / framesPerSecond);
        InputFeed::SetKey(KeyCode::UpArrow, false);
        RunSteps(3);
        return Math::Length(body->GetVelocity());
    };
    const float reference = speedAfterHolding(60, 720);
    // Guards the comparisons below: if the key did nothing, every speed would be 0 and equal to
    // the reference.
    EXPECT_GT(reference, 2.0f);
    for (const auto& [framesPerSecond, height] :
         {std::pair{30, 720}, {144, 720}, {60, 1440}, {30, 1440}, {144, 1440}, {60, 750}}) {
        EXPECT_NEAR(speedAfterHolding(framesPerSecond, height), reference, 0.02f * reference)
            << framesPerSecond << " frames a second, " << height << " pixels high";
    }
}

class SteeringTest : public GameplayTest {
protected:
    SteeringTest() { game->SetInteractable(false); }

    // Consuming also empties what has gathered, so each call sees only the input since the one
    // before.
    Vec3 Gathered() {
        RunFrames(3);
        return sphere->inputProcessor->ConsumeBrimoInput();
    }
};

TEST_F(SteeringTest, ADragPointsWhereItDoesOnTheGroundInView) {
    // With the view turned by 90 degrees, up on the screen is +x in the world and right is -z. A
    // drag of 100 pixels gives 150.
    game->ManureRespawn({home, Math::Euler(0, 90, 0)});
    RunSteps();
    Flick({0, 100});
    EXPECT_THAT(Gathered(), IsNear(Vec3(150, 0, 0), 0.1f));
    Flick({100, 0});
    EXPECT_THAT(Gathered(), IsNear(Vec3(0, 0, -150), 0.1f));

    const Camera& camera = *game->cameraOperator->theCamera;
    const auto groundAt = [&](Vec2 offset) {
        const Ray ray = camera.ScreenPointToRay(Screen::Size() / 2.0f + offset);
        // Solves for the point where the ray meets y = 0, which needs a ray that is not level.
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    Flick({60, -80});
    // The offset is 100 pixels long, so the length is again 150, but its direction is that between
    // the two ground points, which perspective bends away from the one on the screen.
    EXPECT_THAT(Gathered(), IsNear(Math::Normalized(groundAt({60, -80}) - groundAt({})) * 150.0f, 0.1f));

    // At 1.5 a pixel this would be 7500; the input is capped at 1500.
    Flick({0, 5000});
    EXPECT_NEAR(Math::Length(Gathered()), 1500.0f, 0.1f);
}

TEST_F(SteeringTest, OnlyTheFirstFingerOutsideTheInterfaceSteersUntilItIsGone) {
    GameObject& ui = GameObject::Create<RectTransform>("UI");
    ui.AddComponent<EventSystem>();
    ui.AddComponent<Canvas>();
    GameObject& button = ui.AddChild<RectTransform>("Button");
    RectTransform::Of(button).Place(Anchor::bottomLeft, {}, {100, 100});
    button.AddComponent<Image>();

    const auto dragUp = [&](int finger, Vec2 from) {
        InputFeed::FingerDown(finger, from);
        InputFeed::FingerMove(finger, from + Vec2(0, 200));
        return Gathered().z;
    };
    // The first finger lands on the button, which fills the lower left 100 by 100. It stays down
    // and neither steers nor keeps the second finger from steering with 200 * 1.5 = 300.
    EXPECT_EQ(dragUp(1, {50, 50}), 0.0f);
    EXPECT_NEAR(dragUp(2, {500, 50}), 300.0f, 0.1f);
    EXPECT_EQ(dragUp(3, {700, 50}), 0.0f);
    // Fingers 1 and 3 are still down here, but neither takes over; the newly placed finger 4 does.
    InputFeed::FingerCancel(2);
    RunFrames();
    EXPECT_NEAR(dragUp(4, {900, 50}), 300.0f, 0.1f);
}

TEST_F(SteeringTest, AnArrowKeyAddsItsOwnPushOnceEvenDuringADrag) {
    InputConfig::useKeyboardInput = true;
    game->SetInputType(1);
    game->SetInputType(1);
    // The finger rests without moving, so it adds nothing and must not double the push of the key.
    // Three frames at 15 * 750 / 720 = 15.625 give 46.875.
    InputFeed::FingerDown(0, {900, 600});
    RunFrames();
    InputFeed::SetKey(KeyCode::UpArrow, true);
    // It pushes as in a window 720 pixels high.
    EXPECT_THAT(Gathered(), IsNear(Vec3(0, 0, 3 * 15 * 750.0f / 720.0f), 0.1f));
}

}  // namespace
}  // namespace Brimo
