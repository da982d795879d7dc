/*
 * Drives the object and projectile spawners through a simulated level and checks when they emit,
 * how an emitted object is clipped, released, retired and used again, and how many may live at
 * once. The fixture registers ball and projectile templates, and its helpers add spawners without
 * timing variation, so that results fall on known steps. The tests set up their spawners first,
 * then start the level and advance it. A step is 0.02 s: 5000 of them hold 100 emissions a second
 * apart.
 */
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "gameplay/objects/ObjectSpawner.h"
#include "gameplay/objects/ObjectsTest.h"
#include "gameplay/objects/ProjectileSpawner.h"

namespace Brimo {
namespace {

// Records the time of every emission instead of creating anything, so that the clock in Spawner
// can be checked without templates or bodies.
class TimedSpawner : public Spawner {
public:
    std::vector<double> times;

    void Init() override {}
    void Spawn() override { times.push_back(Time::Now()); }
};

class SpawnersTest : public ObjectsTest {
protected:
    SpawnersTest() {
        Resources::AddTemplate("Prefabs/_Level/SpawnerBall", [](GameObject& object) {
            AddBody(object.AddComponent<SphereCollider>());
            AddRenderer(object);
            object.AddComponent<SpawnerBall>().soundEmitter = object.AddComponent<SoundEmitter>();
        });
        Resources::AddTemplate("Prefabs/_Level/SpawnerProjectile", [](GameObject& object) {
            auto& projectile = object.AddComponent<SpawnerProjectile>();
            projectile.rigidbody = AddBody(object.AddComponent<SphereCollider>());
            projectile.rigidbody->useGravity = false;
            projectile.renderer = AddRenderer(object);
        });
    }

    ObjectSpawner& AddBallSpawner() {
        auto& spawner = Spawn<ObjectSpawner>();
        spawner.GetTransform().SetPose({0, 5, 0}, Math::Euler(0, 90, 0));
        spawner.interval = 20.0f;
        spawner.intervalVariation = 0.0f;
        spawner.objectOffset = 1.5f;
        spawner.objectSize = Vec3(2);
        return spawner;
    }

    /// One that emits at every step, objects that never fall: they float away.
    ObjectSpawner& AddFloatingSpawner(ObjectSpawner::ObjectType type, float heading) {
        // The floating depends on the test switching gravity off, which is not done here. An
        // interval of 0.001 s is far below the 0.02 s step, so an emission is due at every step
        // until a limit stops it.
        ObjectSpawner& spawner = AddBallSpawner();
        spawner.GetTransform().SetPose({0, 5, 0}, Math::Euler(0, heading, 0));
        spawner.interval = 0.001f;
        spawner.objectSize = Vec3(0.5f);
        spawner.objectOffset = 0.3f;
        spawner.objectType = type;
        // The fixture registers no box template, so a box spawner gets a child of its own to copy.
        if (type == ObjectSpawner::ObjectType::box) {
            GameObject& box = spawner.GetGameObject().AddChild("Box");
            AddBody(box.AddComponent<BoxCollider>());
            AddRenderer(box);
            spawner.SetSpawningObject(box.AddComponent<SpawnerBox>());
        }
        return spawner;
    }

    template <class Emitted>
    static std::size_t AliveUnder(const Component& spawner) {
        const auto emitted = spawner.GetGameObject().GetComponentsInChildren<Emitted>();
        return std::ranges::count_if(emitted, [](const auto& object) { return object->isAlive; });
    }

    static Vec4 ClipOf(const Component& object) {
        // A real plane has a normal longer than zero, so the zero vector can stand for clipping
        // being off.
        const auto material = object.GetComponent<MeshRenderer>()->GetSharedMaterial();
        return material->GetInt("_Clip") == 1 ? material->GetVector("_ClipPlane") : Vec4();
    }
};

TEST_F(SpawnersTest, JitterNeverMovesTheBeat) {
    auto &steady = Spawn<TimedSpawner>(), &jittery = Spawn<TimedSpawner>();
    steady.intervalVariation = 0.0f;
    jittery.intervalVariation = 0.4f;
    jittery.delay = 2.0f;
    StartLevel();
    RunSteps(5000);
    // The steady clock fires at 0.02, 1.02 and so on, which puts the 100th time at 0.02 + 99 =
    // 99.02.
    ASSERT_EQ(steady.times.size(), 100u);
    EXPECT_NEAR(steady.times.back(), 99.02, 1e-3);
    double widest = 0.0;
    // Times are held against their own beat, 2 + k, and not against the time before, so jitter
    // that added up from one emission to the next would soon break the bound.
    for (std::size_t k = 0; k < jittery.times.size(); ++k)
        widest = std::max(widest, std::abs(jittery.times[k] - 2.0 - static_cast<double>(k)));
    EXPECT_NEAR(widest, 0.38, 0.04);

    Level::OnLevelReset.Raise();
    RunSeconds(3);
    EXPECT_EQ(steady.times.size(), 100u);
}

TEST_F(SpawnersTest, ABallSlidesOutFallsShrinksAndIsUsedAgain) {
    ObjectSpawner& spawner = AddBallSpawner();
    StartLevel();
    RunSteps(25);
    const Ref<SpawnerBall> ball = spawner.GetComponentInChildren<SpawnerBall>();
    const Ref<Rigidbody> body = ball->GetComponent<Rigidbody>();
    EXPECT_EQ(ball->GetName(), "ball 0.02");
    EXPECT_THAT(ClipOf(*ball), IsNear(Vec4(1, 0, 0, 0), 1e-4f));
    // Size 2 means radius 1 and a volume of 4.189; the mass is 8 times that, 33.51.
    EXPECT_NEAR(body->mass, 33.51f, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !body->IsKinematic(); }, 0.6));
    EXPECT_THAT(body->GetPosition(), IsNear(Vec3(1.5f, 5, 0)));
    EXPECT_THAT(body->GetVelocity(), IsNear(Vec3(3, 0, 0)));
    EXPECT_EQ(ClipOf(*ball), Vec4());

    // From y = 5 to -145 is a fall of 150, over which the scale goes from 2 to 1. Using the ball
    // again has to put the full scale back.
    ASSERT_TRUE(RunUntil([&] { return ball->GetTransform().GetPosition().y < -145.0f; }));
    EXPECT_NEAR(ball->GetTransform().GetLocalScale().x, 1.0f, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return !ball->isAlive; }));
    ASSERT_TRUE(RunUntil([&] { return ball->isAlive; }, 20));
    EXPECT_EQ(ball->GetTransform().GetLocalScale().x, 2.0f);
}

// The first slide ends within about 1.1 s of the start, as the test above allows it 0.5 + 0.6 s.
// Here 40 + 30 steps make 1.4 s, so a release left over from before the restart would already have
// freed the new ball.
TEST_F(SpawnersTest, ASlideCutShortByARestartDoesNotReleaseTheNextBall) {
    ObjectSpawner& spawner = AddBallSpawner();
    StartLevel();
    RunSteps(40);
    RestartLevel();
    RunSteps(30);
    const auto bodies = spawner.GetGameObject().GetComponentsInChildren<Rigidbody>();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies[0]->IsKinematic());
}

TEST_F(SpawnersTest, AProjectileHoldsItsLineBetweenThePortals) {
    auto& spawner = Spawn<ProjectileSpawner>();
    spawner.portalStart = spawner.GetGameObject().AddChild("Start");
    spawner.portalEnd = spawner.GetGameObject().AddChild("End");
    spawner.portalEnd->GetTransform().SetPose({0, 0, 8}, Math::Euler(0, 180, 0));
    spawner.interval = 4.0f;
    spawner.intervalVariation = 0.0f;
    StartLevel();
    RunSteps(5);
    const auto projectile = spawner.GetComponentInChildren<SpawnerProjectile>();
    EXPECT_EQ(ClipOf(*projectile), Vec4(0, 0, 1, 0));

    RunSteps(45);
    EXPECT_EQ(ClipOf(*projectile), Vec4());
    // The push off the line has to be corrected in flight: x and y are back at 0 near the end
    // portal.
    projectile->rigidbody->SetPosition(projectile->rigidbody->GetPosition() + Vec3(0.3f, 0.2f, 0));
    RunSteps(90);
    EXPECT_THAT(projectile->rigidbody->GetPosition(), IsNear(Vec3(0, 0, 7.9f), 0.01f));
    // The end portal faces -z, so the plane is -z + 8 = 0; at z = 7.9 that leaves 0.1, still on
    // the visible side.
    EXPECT_THAT(ClipOf(*projectile), IsNear(Vec4(0, 0, -1, 8), 1e-4f));
    RunSteps(20);
    EXPECT_FALSE(projectile->isAlive);
    RunSteps(50);
    EXPECT_TRUE(projectile->isAlive);
}

TEST_F(SpawnersTest, NoClockKeepsMoreAliveThanASpawnerOrALevelMay) {
    std::vector<Ref<ObjectSpawner>> falling;
    for (int i = 0; i < 6; ++i) {
        const auto type = i < 4 ? ObjectSpawner::ObjectType::ball : ObjectSpawner::ObjectType::box;
        falling.emplace_back(AddFloatingSpawner(type, 60.0f * static_cast<float>(i)));
    }
    auto& projectiles = Spawn<ProjectileSpawner>();
    projectiles.portalStart = projectiles.GetGameObject().AddChild("Start");
    projectiles.portalEnd = projectiles.GetGameObject().AddChild("End");
    projectiles.portalEnd->GetTransform().SetPose({0, -50, 1000}, Math::Euler(0, 180, 0));
    projectiles.interval = 0.001f;
    projectiles.intervalVariation = 0.0f;
    Physics::SetGravity({});
    StartLevel();

    RunSteps(100);
    std::size_t alive = AliveUnder<SpawnerProjectile>(projectiles);
    EXPECT_EQ(alive, SpawnerLimits::mostAlive);
    for (const Ref<ObjectSpawner>& spawner : falling) {
        EXPECT_LE(AliveUnder<SpawnerFallingObject>(*spawner), SpawnerLimits::mostAlive);
        alive += AliveUnder<SpawnerFallingObject>(*spawner);
    }
    // No spawner may exceed mostAlive, so a sum of 7 times that shows that all seven have reached
    // it.
    EXPECT_EQ(alive, 7 * SpawnerLimits::mostAlive);
    EXPECT_EQ(SpawnerLimits::AliveInScene(), alive);

    // With nine spawners the limit of the whole level is met before their own limits are.
    for (const float heading : {30.0f, 90.0f}) AddFloatingSpawner(ObjectSpawner::ObjectType::ball, heading);
    StartLevel();
    RunSteps(100);
    EXPECT_EQ(SpawnerLimits::AliveInScene(), SpawnerLimits::mostAliveInLevel);
    RestartLevel();
    EXPECT_EQ(SpawnerLimits::AliveInScene(), 0u);
}

// Their shaders are compiled with the level, and none in mid-run when the first copy comes through.
TEST_F(SpawnersTest, TemplatesHoldTheClipUnsetBeforeAnythingComesThrough) {
    ObjectSpawner& balls = AddBallSpawner();
    auto& projectiles = Spawn<ProjectileSpawner>();
    projectiles.portalStart = projectiles.portalEnd = projectiles.GetGameObject().AddChild("Portal");
    Level::OnLevelInit.Raise();
    for (const Component* spawner : std::initializer_list<const Component*>{&balls, &projectiles}) {
        const auto renderers = spawner->GetGameObject().GetComponentsInChildren<MeshRenderer>(true);
        ASSERT_EQ(renderers.size(), 1u);
        const auto material = renderers.front()->GetSharedMaterial();
        EXPECT_TRUE(material->HasProperty("_Clip") && material->HasProperty("_ClipPlane"));
        EXPECT_EQ(material->GetInt("_Clip"), 0);
    }
}

TEST_F(SpawnersTest, WithoutATemplateItSaysSoAndEmitsNothing) {
    // A box spawner that was given no box has nothing to copy, and the message has to come once.
    AddBallSpawner().objectType = ObjectSpawner::ObjectType::box;
    StartLevel();
    RunSteps();
    EXPECT_EQ(CountLogged("cannot spawn object"), 1);
}

}  // namespace

}  // namespace Brimo
