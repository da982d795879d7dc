/*
 * Tests a level in play, from loading and its start over three frames to the opening of the
 * finish, on short courses written as JSON text. LoadBaked bakes such a text, points the
 * application at the folder and loads level 7 from there; two tests build the file straight into
 * the scene instead, and one spawns a bare level. TriggerAt finds a point's trigger through
 * physics, and the tests hand it to the level's methods. Expected positions follow from CourseOf:
 * 20 units with the start, the test's own items, then 20 units with the finish.
 */
#include "LevelTest.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/CollectableContainer.h"
#include "gameplay/objects/CollectableKey.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/Spawnpoint.h"
#include "level/Environment.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/files/CourseOutline.h"
#include "level/items/SelectParent.h"

namespace Brimo {
namespace {

using testing::ElementsAre;

/// The points stand on a straight from z = 20 to 120.
constexpr const char* points = R"({"straight": 100},
    {"class": "LevelSpawnpoint", "at": [0.5, 0.1]}, {"class": "LevelCheckpoint", "at": [0.5, 0.2]},
    {"class": "LevelCheckpointV2", "at": [0.5, 0.3]}, {"class": "LevelSpawnpoint", "at": [0.75, 0.4]},
    {"class": "LevelCheckpoint", "at": [0.5, 0.5]})";

class LevelRunTest : public LevelTest {
protected:
    // FileOf writes the id 7, which LoadLevel asks for here with version 1. The streaming folder
    // has to be set before that call, which takes the bundle from there. Environment 1 is a
    // default that a test may replace before Init, as the first test does with 3.
    Ref<Level> LoadBaked(const std::string& items) {
        Bake(CourseOf(items));
        Application::SetStreamingAssetsFolder(dataFolder);
        const Ref<Level> level = ResourceHandler::LoadLevel<Level>(7, 1);
        level->SetEnvironment(1);
        return level;
    }

    /// The trigger that a sphere on the track touches here.
    static Collider& TriggerAt(float x, float z) {
        // The probe is centred at y = 0.5, the height at which a sphere's centre rides on level
        // track. Triggers have to be asked for, and solid colliders in the result are passed over.
        // Where triggers overlap, the first in the result wins, so the points above stand 10 units
        // apart.
        for (const Ref<Collider>& collider :
             Physics::OverlapSphere({x, 0.5f, z}, 0.1f, allLayers, QueryTriggers::Include)) {
            if (collider->isTrigger) return *collider;
        }
        // The return type is a reference, so there is nothing to return here, and gtest's ASSERT
        // macros need a void function. The exception ends the test instead.
        throw std::runtime_error("no trigger there");
    }
};

TEST_F(LevelRunTest, InitialisesOverThreeFramesAndIsDestroyed) {
    const std::size_t objectsBefore = Scene::ObjectCount();
    const Ref<Level> level = LoadBaked(points);
    // The last string collects the events of the current frame. The first one covers the time
    // before a frame has run; it has to stay empty, which shows that SetEnvironment and Init fire
    // nothing at once.
    std::vector<std::string> frames(1);
    Level::OnEnvironmentChanged.Add(this,
                                    [&](int id) { frames.back() += "environment " + std::to_string(id); });
    Level::OnLevelInit.Add(this, [&] { frames.back() += "init"; });
    Level::OnLevelDestroy.Add(this, [&] { frames.back() += "destroy"; });
    level->OnLoaded.Add(this, [&] { frames.back() += "loaded"; });
    level->SetEnvironment(3);
    level->Init();
    // Three frames bring the three events, one in each. The fourth appends an empty string, and
    // Destroy below writes into that one, so five strings are expected in the end.
    for (int frame = 0; frame < 4; ++frame) {
        frames.emplace_back();
        RunFrames();
    }

    const auto preset = ResourceHandler::LoadEnvironment(3);
    EXPECT_EQ(level->GetId(), 7);
    EXPECT_EQ(RenderSettings::skybox, preset->skybox);
    EXPECT_THAT(level->GetMainLight()->GetTransform().GetEulerAngles(),
                IsNear(preset->lightEulerAngles, 0.01f));
    EXPECT_EQ(level->GetMainLight()->cullingMask, Layers::LightCullingMask);

    level->Destroy();
    RunFrames();
    EXPECT_THAT(frames, ElementsAre("", "environment 3", "init", "loaded", "destroy"));
    // The count was taken before loading, so whatever the bundle and Init put into the scene must
    // be gone a frame after Destroy.
    EXPECT_EQ(Scene::ObjectCount(), objectsBefore);
}

TEST_F(LevelRunTest, LoadsWithoutItsEnvironment) {
    const Ref<Level> level = LoadBaked(points);
    bool isLoaded = false;
    Level::OnEnvironmentChanged.Add(this, [](int) { ADD_FAILURE(); });
    level->OnLoaded.Add(this, [&] { isLoaded = true; });
    // There is no preset 9. The change event must then stay away, which the handler above enforces
    // by failing the test, while OnLoaded still has to arrive within the usual three frames.
    level->SetEnvironment(9);
    level->Init();
    RunFrames(3);
    EXPECT_TRUE(isLoaded);
    EXPECT_EQ(CountLogged("Environment not found in Resources"), 1);
}

TEST_F(LevelRunTest, PosesStandOnTheTrackAndLookDownIt) {
    const Ref<Level> level = LoadBaked(points);
    // The straight of 100 begins at z = 20, so an "at" of [0.75, 0.4] gives z = 20 + 0.4 * 100 =
    // 60 and, on a width of 7.2, x = (0.75 - 0.5) * 7.2 = 1.8. Two triggers are probed away from
    // the middle, at x = 3 and -3.4, yet the pose must be the point's own, at x = 0.
    const std::pair<OrientedPoint, Vec3> poses[]{
        {level->GetStartSpawnPoint(), {0, 0.5f, 10}},
        {level->GetSpawnpoint(TriggerAt(3, 30)), {0, 0.5f, 30}},
        {level->GetCheckpointV2Spawnpoint(TriggerAt(-3.4f, 50)), {0, 0.5f, 50}},
        {level->GetSpawnPointByIndex(1), {1.8f, 0.5f, 60}},
        {level->GetFinishPoint(), {0, 0.75f, 130}},
    };
    for (const auto& [pose, position] : poses) {
        EXPECT_THAT(pose.position, IsNear(position, 0.01f));
        EXPECT_THAT(pose.Forward(), IsNear(Dir::forward));
        EXPECT_THAT(pose.Up(), IsNear(Dir::up));
    }
    // The tags tell the kinds of trigger apart, and a CheckpointV2 has a tag of its own although
    // it also serves as a spawnpoint.
    EXPECT_EQ(TriggerAt(0, 30).GetGameObject().tag, "Spawnpoint");
    EXPECT_EQ(TriggerAt(0, 40).GetGameObject().tag, "Checkpoint");
    EXPECT_EQ(TriggerAt(0, 50).GetGameObject().tag, "CheckpointV2");
    EXPECT_EQ(TriggerAt(0, 130).GetGameObject().tag, "Finish");
}

TEST_F(LevelRunTest, TheBakeOutlinesWhereRunsStartRespawnAndEndForTheServer) {
    const Ref<Level> level = LoadBaked(points);
    // Baking leaves the outline beside the bundle, under a name derived from the bundle's path. It
    // is read back from disk and compared with the loaded level, so the two cannot drift apart
    // unnoticed.
    const CourseOutline outline =
        CourseOutline::Load(CourseOutline::FileOf(AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath() /
                                                  ResourceHandler::GetLevelResourceName(7, 1)));
    EXPECT_EQ(std::pair(outline.id, outline.version), std::pair(7, 1));
    EXPECT_THAT(outline.start, IsNear(level->GetStartSpawnPoint().position));
    EXPECT_THAT(outline.finish, IsNear(level->GetFinishPoint().position));
    EXPECT_THAT(outline.start, IsNear(Vec3(0, 0.5f, 10), 0.01f));
    // The two spawnpoints, and the gate, which is one too; each with the box of its trigger.
    const auto spawnOf = [](const CourseOutline::Mark& mark) { return mark.spawn.value_or(Vec3(-1)); };
    // The size is asserted, not just expected, because the lines below index the list.
    ASSERT_EQ(outline.spawnpoints.size(), 2);
    EXPECT_THAT(spawnOf(outline.spawnpoints[0]), IsNear(Vec3(0, 0.5f, 30), 0.01f));
    EXPECT_THAT(spawnOf(outline.spawnpoints[1]), IsNear(Vec3(1.8f, 0.5f, 60), 0.01f));
    ASSERT_EQ(outline.gates.size(), 1);
    EXPECT_THAT(spawnOf(outline.gates[0]), IsNear(Vec3(0, 0.5f, 50), 0.01f));
    const struct {
        const char* name;
        const CourseOutline::Mark& mark;
        Vec3 within;
    } marks[]{{"spawnpoint", outline.spawnpoints[0], {0, 0.5f, 30}},
              {"gate", outline.gates[0], {0, 0.5f, 50}},
              {"first key", outline.checkpoints.at(0), {0, 0.5f, 40}},
              {"second key", outline.checkpoints.at(1), {0, 0.5f, 70}},
              {"finish", outline.finishGate, outline.finish}};
    // A point inside the trigger's box has the distance 0. Eight units further along the track it
    // must be more than 1 away: for the first spawnpoint that is z = 38, so its box has to end
    // before z = 37. A box baked far too large would fail here.
    for (const auto& [name, mark, within] : marks) {
        EXPECT_EQ(mark.DistanceTo(within), 0.0f) << name;
        EXPECT_GT(mark.DistanceTo(within + Vec3(0, 0, 8)), 1.0f) << name;
    }
    // The straight lies level, and nothing of it moves.
    EXPECT_GE(outline.highest, 0.0f);
    EXPECT_LT(outline.highest, 2.0f);
    EXPECT_THAT(outline.carriers, testing::IsEmpty());
    EXPECT_THAT(outline.trampolines, testing::IsEmpty());
}

TEST_F(LevelRunTest, TheFinishOpensOnceEveryCheckpointIsPassed) {
    const Ref<Level> level = LoadBaked(points);
    // The ray runs from z = 125 to 135 and so crosses the finish at z = 130. It is cast at x = 1,
    // beside the middle of the track.
    const auto isBarred = [] { return Physics::Raycast({1, 0.5f, 125}, Dir::forward, 10.0f).has_value(); };
    level->ResetLevel();
    // Numbers count from 1 along the course, while the state list counts from 0: the checkpoint at
    // z = 70 has the number 2 and sets the second entry. It is passed before the one at z = 40, as
    // the order must not matter.
    EXPECT_EQ(level->GetCheckpointNumber(TriggerAt(0, 70)), 2);
    level->SetCheckpointActivated(TriggerAt(0, 70), true);
    EXPECT_THAT(level->GetCheckpointsState(), ElementsAre(false, true));
    level->SetCheckpointActivated(TriggerAt(0, 40), true);
    // Both plain checkpoints are passed, but the CheckpointV2 at z = 50 counts too and still holds
    // the finish shut. It has no entry in GetCheckpointsState.
    EXPECT_FALSE(level->finishPlatform->isActivated);
    EXPECT_TRUE(isBarred());

    EXPECT_TRUE(level->IsCheckpointV2Spawnpoint(TriggerAt(0, 50)));
    level->SetCheckpointV2Activated(TriggerAt(0, 50), true);
    EXPECT_TRUE(level->finishPlatform->isActivated);
    // isActivated changes at once, but the way is checked after 1.2 seconds, which gives the
    // barrier time to open. After ResetLevel it has to bar the way again without any wait.
    RunSeconds(1.2);
    EXPECT_FALSE(isBarred());

    level->ResetLevel();
    EXPECT_FALSE(level->finishPlatform->isActivated);
    EXPECT_TRUE(isBarred());
    level->SetAllCheckpointsActivated();
    EXPECT_TRUE(level->finishPlatform->isActivated);
}

TEST_F(LevelRunTest, OneSpawnpointIsActiveAtATime) {
    const Ref<Level> level = LoadBaked(points);
    const Collider& first = TriggerAt(0, 30);
    const Collider& second = TriggerAt(0, 60);
    level->SetSpawnpointActivated(first, true);
    // Activating the second has to switch off the first. Switching off the first once more must
    // then leave the second alone, or a late call for an old spawnpoint would leave the run
    // without an active one.
    level->SetSpawnpointActivated(second, true);
    EXPECT_FALSE(level->spawnpoints[0]->isActivated);
    level->SetSpawnpointActivated(first, false);
    EXPECT_TRUE(level->spawnpoints[1]->isActivated);
    EXPECT_EQ(level->GetSpawnpointNumber(second), 2);
}

TEST_F(LevelRunTest, OnlyTheMissionsKeysAndCollectablesAreKept) {
    const Ref<Level> level = LoadBaked(R"({"straight": 100},
        {"class": "LevelCollectableKey", "difficulty": 0}, {"class": "LevelCollectableKey", "difficulty": 1},
        {"class": "LevelCollectable", "collectableGroup": "Group2"}, {"class": "LevelCollectable"},
        {"class": "LevelCollectable", "collectableGroup": "Group2"})");
    // The choice of key and group has to be made before Init, during which the items that do not
    // belong to the mission are removed. The key of difficulty 1 gets the id 33, and CollectKey
    // hands that id back.
    level->SetActiveCollectableKey(1, 33);
    level->SetActiveCollectableGroup(CollectableGroups::Group2, CollectableTypes::coin);
    level->Init();
    RunFrames(3);
    // Removed items leave an empty reference in their slot, so the indices of the others do not
    // shift: the key of difficulty 1 is still at 1, and of the containers 0 and 2 remain.
    EXPECT_FALSE(level->collectableKeys[0]);
    EXPECT_FALSE(level->collectableContainers[1]);
    EXPECT_EQ(level->CollectKey(*level->collectableKeys[1]->triggerCollider), 33);
    const Collectable& coin = *level->collectableContainers[0]->collectable;
    EXPECT_EQ(level->CollectCollectable(*coin.trigger), CollectableTypes::coin);
    EXPECT_TRUE(coin.isCollected);
    // The count still includes the coin that was just collected: two containers of Group2 give 2.
    EXPECT_THAT(level->GetCollectablesCount(), ElementsAre(testing::Pair(CollectableTypes::coin, 2)));
}

TEST_F(LevelRunTest, KeysWithGapsOrRepeatsAreReportedAndPreparedAnyway) {
    // The empty first item lets each key bring its own leading comma.
    std::string items = "{}";
    for (const int difficulty : {0, 0, 2, 5})
        items += fmt::format(R"(, {{"class": "LevelCollectableKey", "difficulty": {}}})", difficulty);
    LevelFile::Build(CourseOf(items));
    // Four keys are built, and the message names 1 and 3 but not 4, although 5 is present: the
    // difficulties looked for are 0 to 3, one for each key.
    ExpectError("!!! VERIFY KEYS !!! ( Missing keys: 1, 3 Duplicate keys: 0)");
    const Ref<Level> level = ResourceHandler::LoadExistingLevel<Level>();
    level->Init();
    RunFrames(3);
    // The last key was never given an id, so it keeps -1, but it has not been dropped from the
    // list.
    EXPECT_EQ(level->collectableKeys[3]->levelID, -1);
}

TEST_F(LevelRunTest, AFastSphereFeelsNoJoints) {
    LoadBaked(R"({"class": "LevelTerrainLink", "widthOut": 3}, {"straight": 6},
        {"class": "LevelTerrainLink", "pivotSurfaceIndex": 1, "widthIn": 7.2},
        {"class": "LevelTerrainSlippery", "straight": 6, "widthTo": 5}, {"straight": 6, "jump": [0, 0, 0]})");
    GameObject& sphere = GameObject::Create("Sphere");
    sphere.GetTransform().SetPosition({0.3f, 0.5f, 2});
    sphere.AddComponent<SphereCollider>();
    Rigidbody& body = sphere.AddComponent<Rigidbody>();
    // The forward speed is set anew in each step and the vertical one is kept, so a knock at a
    // joint shows as a change of height instead of being wiped out. The limit of 1000 steps ends
    // the loop if the sphere gets stuck, and the check after it then fails.
    for (int step = 0; step < 1000 && body.GetPosition().z < 48.0f; ++step) {
        body.SetVelocity({0, body.GetVelocity().y, 22});
        RunSteps();
        ASSERT_NEAR(body.GetPosition().y, 0.5f, 0.02f) << "at z = " << body.GetPosition().z;
    }
    EXPECT_GE(body.GetPosition().z, 48.0f);
}

TEST_F(LevelRunTest, UnknownPointsAreLogged) {
    Level& level = Spawn<Level>();
    const Collider& stranger = Spawn<BoxCollider>("Stranger");
    // This part of the message fits the five calls below that log the collider's name.
    ExpectError("found for collider: Stranger");
    ExpectError("No spawnpoint has the index 0");
    EXPECT_EQ(level.GetSpawnpointNumber(stranger), -1);
    EXPECT_FALSE(level.IsCheckpointV2Spawnpoint(stranger));
    // The two calls above are plain questions and log nothing for a stranger. The five that follow
    // each log one message and return a fallback: -1, dummy or a pose at the origin.
    EXPECT_EQ(CountLogged("Stranger"), 0);
    EXPECT_EQ(level.GetCheckpointNumber(stranger), -1);
    EXPECT_EQ(level.GetCheckpointV2Number(stranger), -1);
    EXPECT_EQ(level.CollectKey(stranger), -1);
    EXPECT_EQ(level.CollectCollectable(stranger), CollectableTypes::dummy);
    EXPECT_THAT(level.GetSpawnpoint(stranger).position, IsNear(Vec3()));
    EXPECT_EQ(CountLogged("Stranger"), 5);
    EXPECT_THAT(level.GetSpawnPointByIndex(0).position, IsNear(Vec3()));
    // A level without a start falls back to a pose 0.7 above the origin, and with no checkpoints
    // at all they count as activated.
    EXPECT_THAT(level.GetStartSpawnPoint().position, IsNear({0, 0.7f, 0}));
    EXPECT_TRUE(level.AllCheckpointsActivated());
}

TEST_F(LevelRunTest, AFileCanBePlayedWithoutABundle) {
    LevelFile::Build(CourseOf(R"({"straight": 10}, {"class": "LevelDebugSpawn"})"));
    RunFrames();
    const Ref<ILevel> level = ResourceHandler::LoadExistingLevel();
    RunFrames();
    // The items' straight runs from z = 20 to 30, and the debug spawn stands in its middle, at 25.
    // It takes precedence over the LevelStart at z = 10.
    EXPECT_THAT(level->GetStartSpawnPoint().position, IsNear(Vec3(0, 0.5f, 25), 0.01f));
    EXPECT_THAT(level->GetStartSpawnPoint().Forward(), IsNear(Dir::forward));
    EXPECT_THAT(level->GetStartSpawnPoint().Up(), IsNear(Dir::up));
    EXPECT_TRUE(Physics::Raycast({0, 1, 25}, Dir::down, 2.0f, Layers::Ground));
    // What serves authoring must be gone once the level is taken over for play, while the ground
    // that was built from it stays.
    EXPECT_FALSE(Scene::FindComponent<LevelItem>());
    EXPECT_FALSE(Scene::FindComponent<LevelController>());
    EXPECT_FALSE(Scene::FindComponent<SelectParent>());
    EXPECT_FALSE(GameObject::Find("Debug Spawnpoint"));
}

}  // namespace
}  // namespace Brimo
