/*
 * Rolls the sphere through small levels that each test describes as JSON items. Load writes and
 * bakes the level, loads it through the resource handler as the game does, and calls Restart to
 * begin a run. The tests then tell apart what a respawn within a run keeps, such as collected
 * items and lit gates, from what a restart puts back. They also cover crumbling ground, the start
 * platform's animation and tearing everything down in mid-animation.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/CollectableContainer.h"
#include "gameplay/objects/CollectableKey.h"
#include "gameplay/objects/Spawnpoint.h"
#include "gameplay/objects/StartPlatform.h"
#include "gameplay/objects/TemporaryTerrain.h"
#include "level/Level.h"
#include "level/files/LevelBaker.h"

namespace Brimo {
namespace {

/// The player's sphere on a baked level, with the level's objects as the game builds them.
class CourseTest : public GameplayTest {
protected:
    /// The items stand on or after a straight from z = 0 to 40. The sphere starts at z = 4.
    void Load(const std::string& items) {
        // The wide floor of the base class would otherwise catch the sphere where the level has a
        // gap.
        Scene::DestroyImmediate(floor->GetGameObject());
        // Positions are shares of the straight's width and length: [0.5, 0.3] is in the middle at
        // z = 12, and 0.95 across is 3.24 units off the middle. The id must match the one loaded
        // below.
        const std::string file = R"({"id": 7, "items": [{"straight": 40, "width": 7.2},
            {"class": "LevelStart", "at": [0.5, 0.1]},)" +
                                 items +
                                 R"(, {"class": "LevelTerrain", "straight": 20}, {"class": "LevelFinish"}]})";
        ASSERT_TRUE(Files::Write(dataFolder / "level.json", file));
        LevelBaker::Bake(dataFolder / "level.json", dataFolder);
        // The baked files lie in the data folder, so loading has to look there.
        Application::SetStreamingAssetsFolder(dataFolder);
        level = ResourceHandler::LoadLevel<Level>(7, 1);
        level->SetEnvironment(1);
        level->SetActiveCollectableKey(0, keyLevel);
        level->SetActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::energy);
        level->Init();
        RunFrames(3);
        Restart();
    }

    // Begins a new run, with the level reset before the sphere is placed on its start. A plain
    // respawn skips the reset, and the tests rely on that difference.
    void Restart() {
        level->ResetLevel();
        game->Deactivate();
        game->SetSpawnPoint(level->GetStartSpawnPoint());
        game->Respawn();
        game->Activate();
        level->StartLevel();
    }

    // Drives the sphere at a steady 10 units a second until it has passed the given z, then stops
    // it. The vertical speed is kept, so gravity still acts. A failed assertion here leaves this
    // method but not the calling test.
    void RollTo(float z) {
        ASSERT_TRUE(RunUntil([&] {
            return SetRolling({0, body->GetVelocity().y, 10}), target->position.z > z;
        }));
        SetRolling({});
    }

    static constexpr int keyLevel = 33;
    Ref<Level> level;
};

// The energy lies at z = 12 and the key at z = 20, both on the sphere's way. The third item at z =
// 16 is too far to the side and must stay uncollected.
TEST_F(CourseTest, PickupsAreCollectedOnceARunByRollingThroughThem) {
    Load(
        R"({"class": "LevelCollectable", "at": [0.5, 0.3]}, {"class": "LevelCollectableKey", "at": [0.5, 0.5]},
            {"class": "LevelCollectable", "at": [0.95, 0.4]})");
    std::string collected;
    game->OnCollectableReached.Add(
        this, [&](Collider& trigger) { collected += EnumName(level->CollectCollectable(trigger)) + " "; });
    game->OnKeyReached.Add(
        this, [&](Collider& trigger) { collected += std::to_string(level->CollectKey(trigger)) + " "; });
    const GameObject& key = *level->collectableKeys.at(0)->key;
    const Vec3 keyPosition = key.GetTransform().GetPosition();

    RollTo(25);
    EXPECT_EQ(collected, "energy 33 ");
    // The same stretch again after a respawn must bring nothing, since it is still the same run.
    game->Respawn();
    RollTo(25);
    EXPECT_EQ(collected, "energy 33 ");
    EXPECT_FALSE(key.IsActiveSelf());

    Restart();
    EXPECT_TRUE(key.IsActiveSelf());
    // Collecting may have moved the key, so its place has to be restored along with its
    // visibility.
    EXPECT_THAT(key.GetTransform().GetPosition(), IsNear(keyPosition));
    RollTo(25);
    EXPECT_EQ(collected, "energy 33 energy 33 ");
}

TEST_F(CourseTest, AGateAndTheLatestSpawnpointStayLitUntilARestart) {
    Load(R"({"class": "LevelSpawnpoint", "at": [0.5, 0.3]}, {"class": "LevelCheckpointV2", "at": [0.5, 0.5]},
            {"class": "LevelSpawnpoint", "at": [0.5, 0.7]})");
    game->OnCheckpointV2Reached.Add(
        this, [&](Collider& trigger) { level->SetCheckpointV2Activated(trigger, true); });
    game->OnSpawnpointReached.Add(this,
                                  [&](Collider& trigger) { level->SetSpawnpointActivated(trigger, true); });
    // A lit gate has its trigger off, so it cannot be reached twice. The LED material is in slot 0
    // of each part, while the body material is in slot 1, except for the spawnpoint part, where it
    // is in slot 2.
    const auto expectGate = [&gate = *level->checkpointsV2.at(0)](bool isLit) {
        // If both materials were the same, the comparisons below would prove nothing.
        ASSERT_NE(gate.materialLedActivated, gate.materialLedNotActivated);
        EXPECT_EQ(gate.triggerCollider->IsEnabled(), !isLit);
        for (const auto& part : {gate.bobyMiddle, gate.bobyEndLeft, gate.bobyEndRight, gate.bobySpawnpoint}) {
            const auto& slots = part->GetComponent<MeshRenderer>()->sharedMaterials;
            EXPECT_EQ(slots.at(0), isLit ? gate.materialLedActivated : gate.materialLedNotActivated);
            EXPECT_EQ(slots.at(part == gate.bobySpawnpoint ? 2 : 1),
                      isLit ? gate.materialBodyActivated : gate.materialBodyNotActivated);
        }
    };
    // Checks every pad, so that lighting one must also put out the one before. Number 0 is the pad
    // at the start.
    const auto expectLitPad = [&](int number) {
        for (const Ref<Spawnpoint>& pad : level->spawnpoints) {
            const bool isLit = pad->spawnpointNumber == number;
            EXPECT_EQ(pad->body->GetComponent<MeshRenderer>()->sharedMaterials.at(1)->GetColor("_Color"),
                      Color::Hex(isLit ? 0xffff00 : 0x666666));
            EXPECT_EQ(pad->particlesOnRay->GetGameObject().IsActiveSelf(), isLit);
            EXPECT_EQ(pad->particlesOffSparkle->GetGameObject().IsActiveSelf(), !isLit);
        }
    };

    RollTo(16);
    expectGate(false);
    expectLitPad(1);
    RollTo(32);
    game->Respawn();
    RunSeconds(0.5);
    expectGate(true);
    expectLitPad(2);
    Restart();
    expectGate(false);
    expectLitPad(0);
}

// The crumbling piece reaches from z = 40 to 48, and the sphere stops in its middle. A second
// later it touches nothing, falls and dies, and the death handler respawns it. The second life can
// stand at z = 44 only if the ground has come back.
TEST_F(CourseTest, GroundThatCrumbledUnderTheSphereIsBackWhenItRespawns) {
    Load(R"({"class": "LevelTerrainTemporary", "straight": 8, "fadeTime": 1})");
    int deaths = 0;
    game->OnSphereDeath.Add(this, [&] { ++deaths, game->Respawn(); });
    for (const int life : {1, 2}) {
        RollTo(44);
        EXPECT_NEAR(target->position.y, 0.5f, 0.01f);
        RunSeconds(1);
        EXPECT_EQ(sphere->GetActiveCollisions().GetCollisionsCount(), 0);
        ASSERT_TRUE(RunUntil([&] { return deaths == life; }));
    }
}

// The pieces wake together and share one search for the gameplay; each must still hear the respawn.
TEST_F(CourseTest, EveryPieceOfCrumbledGroundIsBackWhenTheSphereRespawns) {
    Load(
        R"({"class": "LevelTerrainTemporary", "straight": 8}, {"class": "LevelTerrainTemporary", "straight": 8},
            {"class": "LevelTerrainTemporary", "straight": 8})");
    const std::vector<Ref<TemporaryTerrain>> pieces = Scene::FindComponents<TemporaryTerrain>();
    ASSERT_EQ(pieces.size(), 3u);
    for (const Ref<TemporaryTerrain>& piece : pieces) piece->Disappear();
    game->Respawn();
    // Checked without a frame in between, so the respawn must restore the colliders at once.
    for (const Ref<TemporaryTerrain>& piece : pieces)
        EXPECT_TRUE(piece->GetComponent<Collider>()->IsEnabled());
}

TEST_F(CourseTest, TheStartsArrowsScrollAndWrap) {
    Load(R"({"straight": 1})");
    const Ref<StartPlatform> start = Scene::FindComponent<StartPlatform>();
    start->animationSpeed = 1.0f;
    const auto offset = [&] {
        return start->platformRenderer->sharedMaterials.at(1)->GetTextureOffset("_MainTex").y;
    };
    const float before = offset();
    RunFrames(150);
    // 150 frames are 2.5 seconds. At speed 1 the offset runs through 2.5 lengths, and the two
    // whole ones vanish by wrapping.
    EXPECT_NEAR(offset(), before - 0.5f, 0.001f);
}

// Any error that a tween or a handler raised on what is gone would fail it.
TEST_F(CourseTest, TheLevelAndTheSphereCanGoInTheMiddleOfEveryAnimation) {
    Load(R"({"class": "LevelCollectableKey"}, {"class": "LevelCheckpoint"},
            {"class": "LevelTerrainTemporary", "straight": 8})");
    level->collectableKeys.at(0)->Collect();
    level->SetAllCheckpointsActivated();
    RunFrames(2);
    Scene::DestroyImmediate(game->GetGameObject());
    // The event is static and outlives the gameplay object, so a listener left behind would be
    // called on something destroyed.
    EXPECT_FALSE(TemporaryTerrain::OnTemporaryTerrainDisappeared.HasListeners());
    level->Destroy();
    // Gives tweens that were under way the time to run on after their objects are gone.
    RunSeconds(2);
    EXPECT_FALSE(level);
}

}  // namespace
}  // namespace Brimo
