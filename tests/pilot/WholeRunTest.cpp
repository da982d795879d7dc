/*
 * Drives the real game over a whole course and checks what only a full run shows: no join felt as
 * a hit, steady spawn poses, and a ghost that repeats the recorded run. The fixture surveys the
 * course file, then loads the same file as a level, so that plan and track agree. DriveToTheFinish
 * lets a Driver steer until the finish event sets isFinished, and the tests add their listeners
 * before calling it.
 */
#include "foundation/GameCommon.h"
#include "gameplay/GameplayTest.h"
#include "gameplay/effects/HitEffects.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/record/PhysicalGhost.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/files/LevelFile.h"
#include "pilot/Circuit.h"
#include "pilot/Driver.h"

namespace Brimo::Pilot {
namespace {

/// Surveyed before the test's own engine starts.
struct Surveyed {
    const std::filesystem::path file = COURSES_FOLDER "/track.json";
    // Members are initialized in the order they are declared, and each of these needs the one
    // before it.
    const Circuit circuit{file};
    const Plan plan = circuit.MakePlan({});
};

// Surveyed has to stay the first base, since bases are constructed in the order they are listed.
class WholeRunTest : protected Surveyed, public GameplayTest {
protected:
    WholeRunTest() {
        // The fixture's own floor is removed so that it cannot catch or carry the sphere beside
        // the track.
        Scene::DestroyImmediate(floor->GetGameObject());
        LevelFile::Load(file);
        level = ResourceHandler::LoadExistingLevel<Level>();
        level->ResetLevel();
        game->ManureRespawn(level->GetStartSpawnPoint());
        level->SetAllCheckpointsActivated();
    }

    void DriveToTheFinish() {
        game->OnFinishReached.Add(this, [this] { isFinished = true; });
        Driver driver(plan, *game);
        // The comma updates the driver at each test of the condition and then yields the flag. A
        // timeout after 60 seconds returns only from this helper, so the caller still runs its own
        // checks.
        ASSERT_TRUE(RunUntil([&] { return driver.Update(), isFinished; }, 60.0));
    }

    Ref<Level> level;
    bool isFinished = false;
};

TEST_F(WholeRunTest, NoJoinOfTheTrackIsFeltAsAHit) {
    int joins = 0;
    game->OnSphereCollision.Add(this, [&](const Collision& collision, Rigidbody& sphereBody) {
        const std::string& piece = circuit.GetCourse().KeyAt(circuit.GetCourse().Nearest(target->position));
        // The sphere comes down on these two pieces from a jump, where a hard contact is expected.
        const bool isLanding = piece == "island" || piece == "aside";
        if (isLanding) return;
        ++joins;
        EXPECT_LE(GameCommon::CalculateSphereCollisionIntensity(collision, sphereBody), HitEffects::threshold)
            << piece;
    });
    DriveToTheFinish();
    // Without this the test would pass if no collision had been reported at all.
    EXPECT_GT(joins, 10);
}

TEST_F(WholeRunTest, EverySpawnPoseLeavesSphereAndCameraStill) {
    for (const OrientedPoint& pose : {level->GetStartSpawnPoint(), level->GetSpawnPointByIndex(0)}) {
        game->ManureRespawn(pose);
        RunSeconds(5);
        EXPECT_THAT(target->position, IsNear(pose.position, 0.01f));
        // The camera has to look along the pose's forward direction, tipped 16 degrees downwards.
        EXPECT_THAT(Rig().Forward(), IsNear(pose.rotation * Math::Euler(16, 0, 0) * Dir::forward, 0.01f));
    }
}

TEST_F(WholeRunTest, ItsGhostPassesThroughTheSamplesAndTheSameTriggers) {
    std::vector<Collider*> ofPlayer, ofGhost;
    for (auto* event : {&game->OnCheckpointReached, &game->OnSpawnpointReached})
        event->Add(this, [&](Collider& trigger) { ofPlayer.push_back(&trigger); });
    for (auto* event : {&PhysicalGhost::OnCheckpointTriggerEnter, &PhysicalGhost::OnSpawnpointTriggerEnter})
        event->Add(this, [&](Collider& trigger) { ofGhost.push_back(&trigger); });
    // The constructor set all checkpoints as activated; the reset lets this run reach them afresh.
    level->ResetLevel();
    game->OnCheckpointV2Reached.Add(this, [&](Collider&) { level->SetAllCheckpointsActivated(); });

    GameRecorder& recorder = GameRecorder::Init();
    recorder.SetBrimoTarget(target);
    recorder.StartRecording();
    DriveToTheFinish();
    const GameRecord recorded = *recorder.GetGameRecord();
    // The player's game is stopped and the level reset before the ghost starts, so that it meets
    // the triggers as the player did.
    game->Deactivate();
    level->ResetLevel();

    GameRecordPlayer& player = GameRecordPlayer::Init();
    const Ref<BrimoTarget> ghost =
        player.LoadGameRecord(GameRecord(recorded.Encode()), false, DuravOdadidModels::Ovi, true, "");
    player.StartPlaying();
    // Runs out the rest of the current step and a hair more, so that samples are compared just
    // after a step. At a fraction of 0.25 that is three quarters of a step.
    engine->RunFrame((1.0f - Time::StepFraction()) * Time::FixedStep() + 1e-6);
    for (const Vec3& sample : recorded.positions) {
        ASSERT_THAT(ghost->position, IsNear(sample, 0.002f));
        RunSteps(recorded.positionRezolution);
    }
    EXPECT_EQ(ofPlayer.size(), 2u);
    // Compares the colliders themselves and their order; the count above keeps two empty lists
    // from passing.
    EXPECT_EQ(ofGhost, ofPlayer);
}

}  // namespace
}  // namespace Brimo::Pilot
