/*
 * Tests the obstacles of a level, first as single authored items and then in play.
 * ObstacleItemsTest builds a level file with one item and checks its surfaces, paths, meshes and
 * refused settings. TestCourseTest bakes the test course, loads it, waits for the level to be
 * ready and starts it, so that its tests begin with a running level. These then let time pass and
 * look at what the obstacles do, to themselves and to spheres placed on them.
 */
#include "engine/core/DataError.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/objects/BalancePlatform.h"
#include "gameplay/objects/Conveyor.h"
#include "gameplay/objects/MovingPlatform.h"
#include "gameplay/objects/SpawnerProjectile.h"
#include "gameplay/objects/Trampoline.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/files/ItemClass.h"
#include "level/files/LevelBaker.h"
#include "level/files/LevelFile.h"
#include "level/items/obstacles/LevelConveyor.h"
#include "level/items/obstacles/LevelMovingPlatform.h"
#include "level/items/obstacles/LevelObjectSpawner.h"
#include "support/GameTest.h"

namespace Brimo {
namespace {

// This course must hold at least one item of each item class; a test below checks it.
constexpr int testCourse = 900;

class ObstacleItemsTest : public GameTest {
protected:
    /// A level of one root item; `settings` are more members for its line.
    static Ref<LevelItem> BuildItem(const std::string& className, const std::string& settings = "") {
        // Doubled braces stand for single ones in a format string. With no settings the comma is
        // left out as well, since a trailing comma would not be valid JSON.
        const std::string text = fmt::format(R"({{"id": 1, "items": [{{"class": "{}"{}{}}}]}})", className,
                                             settings.empty() ? "" : ", ", settings);
        return LevelFile::Build(text).entries.front().item;
    }
};

TEST_F(ObstacleItemsTest, SurfacesLookIntoTheirItems) {
    const struct {
        const char* className;
        const char* settings;
        int surface;
        Vec2 at;
        Vec3 position, forward;
    } cases[] = {
        {"LevelBalancePlatform", "", 0, {2, 0}, {-2, 0.3f, 5}, Dir::back},
        {"LevelBalancePlatform", "", 2, {0.5f, 0}, {-2.13f, 0.3f, 0}, Dir::right},
        {"LevelBalancePlatform", "", 5, {0, 0}, {}, Dir::forward},
        {"LevelMovingPlatform", "", 1, {0, 2}, {2, 0, 6}, Dir::back},
        {"LevelMovingPlatform", "", 3, {1, 0}, {2, 0, 2}, Dir::left},
        {"LevelMovingPlatform", "", 4, {0, 0.5f}, {0, 0, 2}, Dir::down},
        {"LevelConveyor", "", 4, {0.5f, 1}, {0, 0, 1.5f}, Dir::down},
        {"LevelConveyor", "", 0, {2, 0}, {6, 0.015f, -2}, Dir::forward},
        {"LevelObjectSpawner", R"("size": 2)", 2, {0, 0}, {0, 1.47f, 0}, Dir::down},
        {"LevelProjectileSpawner", "", 0, {0.5f, 0}, {0, -0.3f, 4}, Dir::up},
        {"LevelProjectileSpawner", "", 1, {0, 0}, {-0.3f, -0.3f, -4}, Dir::forward},
        {"LevelPushBall", "", 0, {1.25f, 0.5f}, {0.5f, 0, 0}, Dir::left},
        {"LevelPushBall", "", 0, {0, 1}, {0, -0.5f, 0}, Dir::up},
        {"LevelPushBox", R"("size": [2, 1, 1])", 2, {0, 0}, {1, -0.5f, 0.5f}, Dir::back},
    };
    // Poses are in the item's own space and look into its body. The box of [2, 1, 1] is centred on
    // the origin, so the corner of its surface 2 at (0, 0) is (1, -0.5, 0.5), half of each size,
    // and looks back along z. The tolerance allows for the rounded numbers in the table.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.className, c.surface));
        const OrientedPoint pose =
            BuildItem(c.className, c.settings)->GetSurfacePoint(c.surface, c.at, Space::Self);
        EXPECT_THAT(pose.position, IsNear(c.position, 2e-3f));
        EXPECT_THAT(pose.Forward(), IsNear(c.forward));
    }
}

TEST_F(ObstacleItemsTest, PathSegmentsJoinAndSurviveBadSettings) {
    const auto platform = BuildItem("LevelMovingPlatform", R"("startT": 7, "backbones": [
        {"xWave": "CircleCos", "zWave": "CircleSin", "xScale": 4, "zScale": 4, "arcDegrees": 90}, {}])")
                              .As<LevelMovingPlatform>();
    // A startT of 7 lies past the end of the path, so the platform stands at the end, the same (6,
    // 0, 2) that GetPointOnPath(1) gives below.
    EXPECT_THAT(platform->PlatformObject().GetTransform().GetLocalPosition(), IsNear(Vec3(6, 0, 2)));
    EXPECT_EQ(std::ranges::count(platform->editorNodesBackbones, 1), 9);

    // A zero scale makes the second segment invalid. The refresh has to raise the warning and
    // still leave a path that can be asked for points, with -1 taken as its beginning.
    platform->backbones[1].zScale = 0;
    platform->Refresh();
    EXPECT_TRUE(platform->editorWarningInvalidBackbone);
    EXPECT_THAT(platform->GetPointOnPath(1).position, IsNear(Vec3(6, 0, 2)));
    EXPECT_THAT(platform->GetPointOnPath(-1).position, IsNear(Vec3(0.0f)));
}

TEST_F(ObstacleItemsTest, SpawnedObjectsClearThePortal) {
    const auto offset = [](const char* settings) {
        return BuildItem("LevelObjectSpawner", settings).As<LevelObjectSpawner>()->GetObjectOffset();
    };
    // The first case uses the defaults. In the second, a turn of 90 degrees about y lays the box's
    // side of 2 along z instead of x, and the expected 1.09 leaves room for half of that side,
    // which is 1.
    EXPECT_NEAR(offset(""), 0.57f, 1e-5);
    EXPECT_NEAR(
        offset(R"("objectType": "box", "objectSize": [2, 1, 1], "objectRotation": [0, 90, 0], "size": 2)"),
        1.09f, 1e-5);
}

TEST_F(ObstacleItemsTest, AConveyorStretchesItsMeshesAndOutlivesAMissingOne) {
    const auto item = BuildItem("LevelConveyor", R"("width": 6, "length": 9)").As<LevelConveyor>();
    const Ref<Conveyor> conveyor = item->LevelObject()->GetComponent<Conveyor>();
    // The belt is one unit shorter than the conveyor, so a length of 9 gives 8, and both belt and
    // step take the full width of 6. A length of 1 would leave no belt, and a test below expects
    // it to be refused.
    EXPECT_THAT(conveyor->visualBelt->GetComponent<MeshRenderer>()->GetBounds().Size(),
                IsNear(Vec3(6, 0.72f, 8)));
    EXPECT_NEAR(conveyor->visualStepFront->GetComponent<MeshRenderer>()->GetBounds().Size().x, 6, 0.01);

    ExpectError("LevelObject not created");
    // Without the original mesh the refresh cannot make a new object. It has to log that and keep
    // the conveyor built before, whose reference must still be valid.
    item->originalMeshVisualBelt = nullptr;
    item->Refresh();
    EXPECT_TRUE(conveyor);
}

TEST_F(ObstacleItemsTest, SettingsThatBuildNothingAreRefused) {
    const std::pair<const char*, const char*> cases[] = {{"LevelPushBox", R"("size": [1, 0.3, 1])"},
                                                         {"LevelPushBall", R"("size": 0)"},
                                                         {"LevelConveyor", R"("length": 1)"},
                                                         {"LevelMovingPlatform", R"("backbones": [])"},
                                                         {"LevelMovingPlatform", R"("forwardDuration": 0)"},
                                                         {"LevelBalancePlatform", R"("platformWidth": 0.5)"},
                                                         {"LevelObjectSpawner", R"("spawningSpeed": 0)"},
                                                         {"LevelProjectileSpawner", R"("interval": 0)"},
                                                         {"LevelCollectableKey", R"("difficulty": -1)"}};
    // The error comes out of LevelFile::Build itself, so a bad setting stops the build of the
    // whole file. The settings are printed to tell which row failed.
    for (const auto& [className, settings] : cases)
        EXPECT_THROW(BuildItem(className, settings), DataError) << settings;
}

TEST_F(ObstacleItemsTest, TheTestCourseHasEveryClassOfItem) {
    const AuthoredLevel course = LevelFile::Load(LevelFile::PathOf(testCourse));
    // The classes come from the registry, so a newly registered one fails here until the course
    // has an item of it.
    for (const ItemClass& itemClass : ItemClass::All()) {
        EXPECT_GT(std::ranges::count(course.entries, itemClass.name, &AuthoredLevel::Entry::className), 0)
            << itemClass.name;
    }
}

/// The test course, baked, loaded and started as the game does it.
class TestCourseTest : public GameTest {
protected:
    // The order matters: environment, key and groups have to be set before Init, and the OnLoaded
    // handler has to be in place before frames run, or the wait would miss the event. ResetLevel
    // then brings the obstacles to their starting state, and StartLevel sets them going.
    TestCourseTest() {
        LevelBaker::Bake(LevelFile::PathOf(testCourse), dataFolder);
        Application::SetStreamingAssetsFolder(dataFolder);
        level = ResourceHandler::LoadLevel<Level>(testCourse, 1);
        level->SetEnvironment(1);
        level->SetActiveCollectableKey(0, 5);
        level->SetActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        level->SetActiveCollectableGroup(CollectableGroups::Group1, CollectableTypes::energy);
        level->SetActiveCollectableGroup(CollectableGroups::Group2, CollectableTypes::dummy);
        level->OnLoaded.Add(this, [this] { isLoaded = true; });
        level->Init();
        // An ASSERT macro cannot be used here, because it returns from the function and a
        // constructor does not allow that. The test goes on even if the wait fails.
        EXPECT_TRUE(RunUntil([this] { return isLoaded; }));
        level->ResetLevel();
        RunFrames();
        level->StartLevel();
    }

    template <class T>
    T& First() const {
        // The course must contain a T, as the reference is formed without a check. Where there are
        // several, the first found under the level is taken.
        return *level->GetComponentInChildren<T>();
    }

    template <class T>
    std::size_t CountActive() const {
        // The tests use this as the number of spawned objects in play, which has to be 0 after a
        // reset.
        return level->GetGameObject().GetComponentsInChildren<T>().size();
    }

    static Rigidbody& PlaceSphere(Vec3 ground) {
        const auto build = [&](GameObject& object) {
            object.SetLayer(Layers::DuravOdadid);
            // The position given is the ground below the sphere. Its centre goes 0.52 above, so
            // with a radius of 0.5 it starts 0.02 clear of the surface and does not begin inside
            // it.
            object.GetTransform().SetPosition(ground + Dir::up * 0.52f);
            object.AddComponent<SphereCollider>();
            object.AddComponent<Rigidbody>().maxAngularVelocity = 100.0f;
        };
        return *GameObject::Build("Sphere", build).GetComponent<Rigidbody>();
    }

    Ref<Level> level;
    bool isLoaded = false;
};

TEST_F(TestCourseTest, RunsResetsAndIsDestroyed) {
    const Transform& crate = *level->GetTransform().Find("Push Box");
    const Vec3 crateStart = crate.GetPosition();
    // The counts and the platform's place below hold for this moment: after 3.5 seconds two balls
    // and two boxes are out, and the platform waits at the far end of its path.
    RunSeconds(3.5);
    EXPECT_THAT(crate.GetPosition(), IsNear(crateStart, 0.02f)) << "it stands on the ground";
    EXPECT_NEAR(level->GetTransform().Find("Push Ball")->GetComponent<Rigidbody>()->mass, 7.184f, 1e-3);
    EXPECT_EQ(CountActive<SpawnerBall>(), 2u);
    EXPECT_EQ(CountActive<SpawnerBox>(), 2u);
    EXPECT_GT(CountActive<SpawnerProjectile>(), 0u);
    EXPECT_THAT(First<MovingPlatform>().rigidbody->GetPosition(),
                IsNear(First<MovingPlatform>().path.back().position, 0.01f));
    for (const Ref<MeshRenderer>& renderer : level->GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
        // This has to be an assertion, since the next check uses the mesh. After it, the materials
        // must match the submeshes in number, with none missing.
        ASSERT_TRUE(renderer->GetMesh()) << renderer->GetName();
        EXPECT_EQ(std::ssize(renderer->sharedMaterials), renderer->GetMesh()->SubMeshCount())
            << renderer->GetName();
        EXPECT_THAT(renderer->sharedMaterials, testing::Each(testing::NotNull())) << renderer->GetName();
    }

    level->ResetLevel();
    // The bodies are read after two physics steps, by which the platform must be back at the front
    // of its path.
    RunSteps(2);
    EXPECT_EQ(CountActive<SpawnerObject>() + CountActive<SpawnerProjectile>(), 0u);
    EXPECT_THAT(First<MovingPlatform>().rigidbody->GetPosition(),
                IsNear(First<MovingPlatform>().path.front().position, 0.01f));

    level->Destroy();
    RunFrames(2);
    EXPECT_FALSE(level);
    // The argument includes inactive objects, so spawned things that were merely switched off
    // would be found here too.
    EXPECT_TRUE(Scene::FindComponents<Collider>(true).empty());
}

TEST_F(TestCourseTest, ObstaclesActOnASphere) {
    const Transform& seesaw = First<BalancePlatform>().GetTransform();
    // The point 4 units ahead of the pivot is kept in the seesaw's own space. Transformed back
    // later, it follows the tilt and shows how far that end has sunk.
    const Vec3 loadedEnd = seesaw.InverseTransformPoint(seesaw.GetPosition() + Dir::forward * 4.0f);
    PlaceSphere(seesaw.TransformPoint(loadedEnd) + Dir::up * 0.3f);
    const Rigidbody& bounced = PlaceSphere(First<Trampoline>().GetTransform().GetPosition());
    const Rigidbody& carried = PlaceSphere(First<Conveyor>().GetTransform().GetPosition());
    const Rigidbody& ferried = PlaceSphere(First<MovingPlatform>().GetTransform().GetPosition());
    // The position is stored before the first step, so that the ferried sphere can be compared
    // with where it was set down.
    const Vec3 quay = ferried.GetPosition();

    RunSteps(5);
    // The bounce is checked after just five steps, while the speed is still close to 9; gravity
    // wears it down soon after. The belt, the seesaw and the platform get another half second to
    // show their effect.
    EXPECT_THAT(bounced.GetVelocity(), IsNear(Dir::up * 9.0f, 1.5f));
    RunSeconds(0.5);
    EXPECT_GT(carried.GetVelocity().z, 1.5f);
    EXPECT_LT(seesaw.TransformPoint(loadedEnd).y, seesaw.GetPosition().y - 0.2f);
    EXPECT_GT(ferried.GetPosition().z, quay.z + 0.1f);
    // The sphere has to ride along with the platform without being lifted or sinking in.
    EXPECT_NEAR(ferried.GetPosition().y, quay.y, 0.05f);
}

}  // namespace
}  // namespace Brimo
