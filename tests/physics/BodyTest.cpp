/*
 * Pins down how rigid bodies move, rest, touch and answer queries. Each test builds a small scene
 * through the fixture, runs steps, seconds or frames, and compares the result with values worked
 * out by hand. Many of those rest on a step of 0.02 seconds and on balls of radius 0.5 and mass 5.
 * Where contacts matter, Watch returns a log that keeps filling as the steps run, and its event
 * string shows their order.
 */
#include "engine/physics/HingeJoint.h"
#include "physics/PhysicsTest.h"

namespace Brimo {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ForcesLastOneStepAndDragIsARate) {
    Physics::SetGravity({});
    Rigidbody& ball = AddBall({});
    // Gains for a push of 10 on a mass of 5: 10 / 5 * 0.02 = 0.04, 10 * 0.02 = 0.2, 10 / 5 = 2,
    // and 10 as it is. Two steps run for each, so a force that lasted into the second would double
    // the first two.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 0.04f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, gain] : gains) {
        Launch(ball, {}, {});
        ball.AddForce({10, 0, 0}, mode);
        RunSteps(2);
        EXPECT_THAT(ball.GetVelocity(), IsNear(Vec3(gain, 0, 0)));
    }
    // The ball still moves at 10 from the last row, and one step of drag leaves 10 * (1 - 0.5 *
    // 0.02) = 9.9.
    ball.drag = 0.5f;
    ball.AddTorque({0, 10, 0});
    RunSteps();
    EXPECT_FLOAT_EQ(ball.GetVelocity().x, 9.9f);
    EXPECT_NEAR(ball.GetAngularVelocity().y, 10 * 0.02f / (0.4f * 5 * 0.25f), 1e-4f);

    // The cap turns 80 into 53, so one step turns the ball by 53 * 0.02 = 1.06 radians and not
    // 1.6.
    ball.maxAngularVelocity = 53.0f;
    ball.SetRotation({});
    ball.SetAngularVelocity({80, 0, 0});
    RunSteps();
    EXPECT_NEAR(Math::Angle(ball.GetRotation(), Quat()) * Math::degToRad, 1.06f, 1e-3f);
}

TEST_F(BodyTest, IsDrawnBetweenStepsButTeleportsAtOnce) {
    Physics::SetGravity({});
    Rigidbody& ball = AddBall({}, {0, 0, 10});
    // 0.05 seconds hold two whole steps and half of a third. The body is at 0.4, and its transform
    // is drawn halfway between 0.2 and 0.4.
    engine->RunFrame(0.05);
    EXPECT_NEAR(ball.GetPosition().z, 0.4f, 1e-5f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().z, 0.3f, 1e-5f);

    ball.GetTransform().SetPosition({0, 0, 50});
    // No step falls due yet, with 0.015 seconds gathered. The transform must show 50 exactly, not
    // a blend with the place it left.
    engine->RunFrame(0.005);
    EXPECT_EQ(ball.GetTransform().GetPosition().z, 50.0f);
    // Now one step runs and 0.005 seconds remain, a quarter of a step: 50 + 0.25 * 0.2 = 50.05.
    engine->RunFrame(0.01);
    EXPECT_NEAR(ball.GetTransform().GetPosition().z, 50.05f, 1e-4f);
}

TEST_F(BodyTest, AMoveCarriesItsLoadAndATeleportDoesNot) {
    Rigidbody& platform = AddBody(AddFloor(), true);
    Rigidbody& box = AddBody(AddBox({0, 0.5f, 0}, Vec3(1)));
    RunSeconds(1);
    for (int step = 0; step < 50; ++step) {
        // SetPosition is a teleport: the platform goes 1 unit in 50 steps, yet gains no velocity
        // and slides away under the box.
        platform.SetPosition(platform.GetPosition() + Vec3(0.02f, 0, 0));
        RunSteps();
    }
    EXPECT_EQ(platform.GetVelocity(), Vec3());
    EXPECT_NEAR(box.GetPosition().x, 0.0f, 0.01f);

    Rigidbody& ball = AddBall({0, 0.5f, 5});
    for (int step = 0; step < 50; ++step) {
        // MovePosition gives the platform the velocity of its move, (0.04, 0.02) / 0.02 = (2, 1),
        // and contact passes that on to the load.
        platform.MovePosition(platform.GetPosition() + Vec3(0.04f, 0.02f, 0));
        RunSteps();
        ASSERT_NEAR(ball.GetPosition().y - platform.GetPosition().y, 1.0f, 0.002f);
    }
    EXPECT_THAT(platform.GetVelocity(), IsNear(Vec3(2, 1, 0), 0.001f));
    EXPECT_THAT(box.GetVelocity(), IsNear(Vec3(2, 1, 0), 0.02f));
    // A step without a new MovePosition brings the platform to rest.
    RunSteps();
    EXPECT_EQ(platform.GetVelocity(), Vec3());
}

TEST_F(BodyTest, AHingeTiltsToItsLimitsAndObeysItsMotor) {
    Rigidbody& slab = AddBody(AddBox({3, 7, 1}, {4, 0.4f, 8}));
    slab.mass = 5.0f;
    slab.GetTransform().SetEulerAngles({0, 90, 0});
    auto& hinge = slab.GetGameObject().AddComponent<HingeJoint>();
    hinge.useLimits = true;
    hinge.limits = {-5, 12};
    // The slab is turned so that its long side lies along x. The ball rests on top, 1.5 from the
    // middle, and its weight tips the slab to the upper limit.
    AddBall({4.5f, 7.7f, 1});
    RunSeconds(1);
    EXPECT_NEAR(hinge.Angle(), 12.0f, 0.5f);
    EXPECT_THAT(slab.GetPosition(), IsNear(Vec3(3, 7, 1), 0.01f));

    // Time for the ball to roll down the slope and off the end, so that the motor works on the
    // slab alone.
    RunSeconds(2);
    hinge.useMotor = true;
    hinge.motor = {-20, 100};
    // At 20 degrees a second, half a second takes the angle from 12 to about 2. A further second
    // would pass -5, where the lower limit holds it.
    RunSeconds(0.5);
    EXPECT_NEAR(hinge.Angle(), 2.5f, 1.0f);
    RunSeconds(1);
    EXPECT_NEAR(hinge.Angle(), -5.0f, 0.5f);
}

TEST_F(BodyTest, MaterialsDecideBounceAndGrip) {
    // The floor and this handle share one material, so the settings below reach the floor. Minimum
    // lets its zero friction win whatever the ball has, which keeps the sideways 3, and the bounce
    // returns half of 20.
    const auto material = AddFloor().material = std::make_shared<PhysicMaterial>();
    material->bounciness = 0.5f;
    material->bounceCombine = PhysicCombine::Maximum;
    material->dynamicFriction = 0.0f;
    material->frictionCombine = PhysicCombine::Minimum;
    Rigidbody& ball = AddBall({0, 1, 0});
    ball.SetVelocity({3, -20, 0});
    RunSteps(3);
    EXPECT_THAT(ball.GetVelocity(), IsNear(Vec3(3, 9.8f, 0), 0.2f));
}

TEST_F(BodyTest, BothSidesHearOfAnImpactOnceItIsComplete) {
    BoxCollider& floor = AddFloor();
    const ContactLog& floorLog = Watch(floor);
    // The heights span more than the 0.2 that a ball falls in one step, so impacts come at
    // different moments within a step.
    for (float height = 1.0f; height < 1.25f; height += 0.03f) {
        Rigidbody& ball = AddBall({0, height, 0}, {0, -10, 0});
        const ContactLog& log = Watch(ball);
        while (log.events.empty()) RunSteps();
        // By the time the event is logged the ball has already been stopped, while
        // relativeVelocity still holds the speed before the impact. It is positive for a falling
        // ball, so it is the other side's velocity less its own.
        EXPECT_NEAR(ball.GetVelocity().y, 0.0f, 0.05f);
        EXPECT_NEAR(log.begun.relativeVelocity.y, 10.4f, 0.4f);
        EXPECT_EQ(log.begun.collider, Ref<Collider>(floor));
        ASSERT_EQ(log.begun.contactCount, 1);
        EXPECT_THAT(log.begun.contacts[0].normal, IsNear(Dir::up));
        EXPECT_THAT(floorLog.begun.contacts[0].normal, IsNear(Dir::down));
        EXPECT_EQ(floorLog.begun.relativeVelocity, -log.begun.relativeVelocity);
        // Clears the spot, as the next ball comes down in the same place.
        ball.GetGameObject().SetActive(false);
    }
}

TEST_F(BodyTest, AContactEndsWhenItsColliderGoesAndASleeperThenFalls) {
    BoxCollider& floor = AddFloor();
    Rigidbody& ball = AddBall({0, 0.5f, 0});
    const ContactLog& log = Watch(ball);
    RunSeconds(1);
    EXPECT_TRUE(ball.IsSleeping());
    floor.SetEnabled(false);
    // In a single step the ball sinks far less than its radius, so the floor can catch it again
    // when it returns.
    RunSteps();
    floor.SetEnabled(true);
    RunSeconds(1);
    Scene::Destroy(floor.GetGameObject());
    RunSeconds(1);
    EXPECT_EQ(log.events, "BsEBsE");
    EXPECT_LT(ball.GetPosition().y, -3.0f);
}

TEST_F(BodyTest, ASleeperWakesWhenItsTransformIsWrittenAndAPileWakesAsOne) {
    // With no collider, only its transform can tell the world that it was moved.
    Rigidbody& loose = Spawn<Rigidbody>("Loose");
    loose.useGravity = false;
    RunSeconds(1);
    ASSERT_TRUE(loose.IsSleeping());
    loose.useGravity = true;
    loose.GetTransform().SetPosition({50, 10, 0});
    RunSteps();
    EXPECT_FALSE(loose.IsSleeping());

    // The top box is the oldest, so the pairs above the one that parts come earlier in a step.
    BoxCollider& floor = AddFloor();
    std::vector<Rigidbody*> pile;
    // Runs through levels 2, 1 and 0, so the front of the pile is the top box and the back is the
    // bottom one.
    for (int level = 3; level-- > 0;)
        pile.push_back(&AddBody(AddBox({0, 0.5f + static_cast<float>(level), 0}, Vec3(1))));
    RunSeconds(2);
    ASSERT_TRUE(std::ranges::all_of(pile, &Rigidbody::IsSleeping));
    floor.SetEnabled(false);
    RunSteps();
    EXPECT_TRUE(std::ranges::none_of(pile, &Rigidbody::IsSleeping));
    RunSeconds(0.5);
    // The gap of 2 lasts only if all three start to fall in the same step; a box that woke later
    // would trail behind.
    EXPECT_NEAR(pile.front()->GetPosition().y - pile.back()->GetPosition().y, 2.0f, 0.01f);
}

TEST_F(BodyTest, TriggersCatchFastBodiesAndTeleportsOnTheirLayers) {
    Physics::SetGravity({});
    BoxCollider& gate = AddBox({0, 0, 5}, {4, 4, 0.01f});
    gate.isTrigger = true;
    const ContactLog& gateLog = Watch(gate);
    // The ball covers 0.6 in a step, sixty times the thickness of the gate.
    Rigidbody& ball = AddBall({}, {0, 0, 30});
    const ContactLog& log = Watch(ball);
    RunSeconds(0.5);
    EXPECT_EQ(ball.GetVelocity().z, 30.0f);
    ball.SetKinematic(true);
    // The teleport puts the ball back inside the gate, and the resting overlap must not be
    // reported again during the second that follows.
    ball.SetPosition({0, 0, 5});
    RunSeconds(1);
    EXPECT_EQ(log.events, "()(");

    gate.GetGameObject().SetLayer(3);
    // The ball has not moved, so the pair ends through the layer rule alone. A body on layer 4 can
    // still enter.
    Physics::SetLayersCollide(3, 0, false);
    RunSteps();
    EXPECT_EQ(gateLog.events, "()()");
    AddBody(AddBox({0, 0, 5}, Vec3(1))).GetGameObject().SetLayer(4);
    RunSteps();
    EXPECT_EQ(gateLog.events, "()()(");
}

/// Pushes its object further out along z in each frame, after the steps have moved its body.
class Extender : public Component {
public:
    float reach = 0.0f;

private:
    void OnUpdate() override { GetTransform().SetLocalPosition({0, 0, reach += 2.0f}); }
};

TEST_F(BodyTest, QueriesFindABodyAndThePartsMovedOnItWhereverTheyWent) {
    Physics::SetGravity({});
    Rigidbody& ball = AddBall({}, {5, 0, 0});
    BoxCollider& arm = AddBox({}, Vec3(0.2f));
    arm.GetTransform().SetParent(&ball.GetTransform());
    const auto& extender = arm.GetGameObject().AddComponent<Extender>();
    const auto hitsAt = [&](float z) {
        // Starts from the body's position, not the drawn transform, and gives an empty name when
        // nothing is hit.
        const auto hit = Physics::Raycast(ball.GetPosition() + Vec3(0, 10, z), Dir::down, 20.0f);
        return hit ? hit->collider->GetGameObject().name : "";
    };
    for (int frame = 0; frame < 3; ++frame) {
        engine->RunFrame(0.03);
        EXPECT_EQ(hitsAt(0.4f), "Ball");
        EXPECT_EQ(hitsAt(extender.reach), "Box");
    }
}

TEST_F(BodyTest, ABodyCreepingUpOnASleeperMeetsItOnlyWhenItArrives) {
    Physics::SetGravity({});
    Rigidbody& sleeper = AddBall({});
    // The surfaces are 1.45 - 1 = 0.45 apart and close at 0.3 a second, so they meet after 1.5
    // seconds: not within the first 0.7, but within the 2 in all.
    Rigidbody& creeper = AddBall({1.45f, 0, 0}, {-0.3f, 0, 0});
    const ContactLog& log = Watch(creeper);
    RunSeconds(0.7);
    EXPECT_TRUE(sleeper.IsSleeping()) << "kept awake by a body that is not yet beside it";
    EXPECT_EQ(log.events, "");
    RunSeconds(1.3);
    EXPECT_TRUE(log.events.starts_with('B'));
    EXPECT_LT(sleeper.GetVelocity().x, -0.1f);
}

TEST_F(BodyTest, QueriesFollowEditsInEditMode) {
    // Edit mode lasts as long as this object. No steps are run here, so the queries have to pick
    // up each edit themselves.
    const EditModeScope editing;
    LayTrack(Straight, 40);
    auto& capsule = Spawn<CapsuleCollider>();
    capsule.SetDirection(CapsuleCollider::Axis::Z);
    capsule.GetGameObject().SetLayer(2);
    const auto depthAt = [](float z, LayerMask layers = allLayers) {
        // The direction has length 3 on purpose: the distance must still come back in world units.
        const auto hit = Physics::Raycast({0, 10, z}, Dir::down * 3.0f, Physics::unlimited, layers);
        return hit ? hit->distance : -1.0f;
    };
    // The capsule's top is at 0.5, so the ray stops after 9.5. With its layer masked out, the ray
    // goes on to the track at height 0.
    EXPECT_NEAR(depthAt(0.4f), 9.5f, 0.01f);
    EXPECT_NEAR(depthAt(0.4f, MaskOfLayer(0)), 10.0f, 1e-4f);
    EXPECT_EQ(depthAt(-5), -1.0f);

    capsule.GetTransform().SetPosition({0, 2, 200});
    capsule.GetTransform().SetLocalScale(Vec3(2));
    // Doubled in scale, the capsule has radius 1 around a height of 2, so its top is at 3 and 10 -
    // 3 = 7.
    EXPECT_NEAR(depthAt(200), 7.0f, 0.01f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 200}, 0.6f).size(), 2u);
    // The sphere's lowest point is 0.005 above the track here, and 0.005 below its surface in the
    // next check.
    EXPECT_FALSE(Physics::CheckSphere({0, 0.53f, 50}, 0.525f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0.52f, 50}, 0.525f));

    Mesh& mesh = *Scene::FindComponent<MeshCollider>()->SharedMesh();
    for (Vec3& vertex : mesh.vertices) vertex.y += 1.0f;
    // The vertices are written directly, so the mesh has to be told before queries can find the
    // track at height 1.
    mesh.MarkChanged();
    EXPECT_NEAR(depthAt(0), 9.0f, 1e-4f);
}

}  // namespace

}  // namespace Brimo
