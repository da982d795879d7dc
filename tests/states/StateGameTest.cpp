/*
 * Drives the whole game through a Playthrough and checks how a level session comes through broken
 * data, signals raised within one frame, refused file writes and kills. The helpers build on each
 * other: StartRun calls Enter, which buys level 2 and opens a session before the state changes,
 * and Finish needs a level that is already loaded. Tests about storage kill the game, start it
 * again and judge by the stars, best time, coins or upload queue that come back. Write failures
 * come from a global file gate or a process-wide limit, so where a test sets and lifts them
 * relative to Kill and Start matters.
 */
#include "states/StateGame.h"

#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/Startup.h"
#include "drive/Playthrough.h"
#include "drive/Sight.h"
#include "economy/IEconomy.h"
#include "economy/backend/BackendProgressManager.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "foundation/Cheats.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/shell/MainController.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/IGameplay.h"
#include "gameplay/effects/HitEffects.h"
#include "gameplay/record/GameRecorder.h"
#include "level/ILevel.h"
#include "menus/finish/LevelFinishWindowNew.h"
#include "menus/finish/MediatorUploadGameRecord.h"
#include "menus/hud/GameUI.h"
#include "services/ads/KelvorAdManager.h"
#include "support/FullDisk.h"

namespace Brimo {
namespace {

/// What a player cannot bring about by hand: broken files, and things that meet in one frame.
class StateGameTest : public testing::Test {
protected:
    StateGameTest() { game.Start(mainScene); }

    IEconomy& Economy() const { return *game.Shared()->economy; }
    GameUI& Hud() const { return *game.Shared()->gameUI; }
    bool WaitFor(const std::string& path) {
        return game.RunUntil([&] { return Sight::IsShown(path); }, 10.0);
    }

    // Adds the level's price before buying, so the purchase does not depend on the coins already
    // there. The result of BuyLevel is not checked, which lets a test call Enter again for a level
    // it owns. A failed ASSERT returns from this helper alone, and the calling test goes on.
    void Enter(GameObjective objective = {MissionTypes::Finish}) {
        constexpr int levelID = 2;
        Economy().AddCoins(Economy().GetLevelDetails(levelID).price);
        Economy().BuyLevel(levelID);
        ASSERT_EQ(Economy().StartSession(levelID, std::move(objective)), StartSessionStatus::SUCCESS);
        Scene::FindComponent<MainController>()->GetStateMachine()->ChangeState<StateGame>();
    }

    void StartRun() {
        Enter();
        // Game time counts milliseconds, so the run is a little over one second old when this
        // returns.
        ASSERT_TRUE(game.RunUntil([&] { return Economy().GetGameTime() > 1000; }, 10.0));
    }

    // The signal stands in for the ball reaching the finish. The checkpoints are activated first,
    // so that none is still open when it is handled.
    void Finish() {
        game.Shared()->level->SetAllCheckpointsActivated();
        game.Shared()->gameplay->OnFinishReached.Raise();
    }

    void ExpectBackOnMap() {
        EXPECT_TRUE(game.RunUntil([&] { return game.StateName() == "StateMenu"; }, 5.0));
        EXPECT_TRUE(Sight::ShowsText("Loading failed!", ""));
        // A session level of -1 means that no session is open, so the failed level was also closed
        // in the economy and not just left on screen.
        EXPECT_EQ(Economy().GetSessionLevelID(), -1);
    }

    Playthrough game;
};

TEST_F(StateGameTest, AMissingLevelLeadsBackToTheMap) {
    const std::filesystem::path realFolder = Application::StreamingAssetsFolder();
    game.AllowError("bundle");
    Application::SetStreamingAssetsFolder(realFolder / "nowhere");
    Enter();
    // The folder is a global setting, so it is put back as soon as Enter returns. The frames that
    // ExpectBackOnMap runs already see the real one.
    Application::SetStreamingAssetsFolder(realFolder);
    ExpectBackOnMap();
}

TEST_F(StateGameTest, ARaceThatCannotBePlayedLeadsBackToTheMap) {
    BackendRace race;
    // The objective itself is well formed and the session opens. It is the race's recorded data
    // that cannot be read.
    race.RaceData = "nonsense";
    Enter({MissionTypes::watchRace, race});
    ExpectBackOnMap();
}

TEST_F(StateGameTest, APauseThatARestartOvertakesDoesNotFreezeTheNewRun) {
    StartRun();
    Hud().OnPause.Raise();
    // No frame runs between the two signals, so the restart arrives while the pause is still
    // fresh.
    Hud().OnRestart.Raise();
    game.RunSeconds(2.0);
    // Of the 2000 ms played, about 700 pass before the new clock moves. A frozen run would stay
    // near 0, and the old run going on would read over 3000.
    EXPECT_NEAR(Economy().GetGameTime(), 1300, 50);
}

TEST_F(StateGameTest, APauseBeforeTheRunsFirstStepStaysOutOfItsRecord) {
    Enter();
    GameRecorder& recorder = *game.Shared()->gameRecorder;
    // Enter is used in place of StartRun because the pause has to come before the clock moves. The
    // record's existence is the earliest sign of the new run.
    ASSERT_TRUE(game.RunUntil([&] { return recorder.GetGameRecord() != nullptr; }, 10.0));
    // The run began at the end of that frame. Short frames make sure that none of its steps comes first.
    game.frameRunner = [](Engine& engine) { engine.RunFrame(0.001); };
    Hud().OnPause.Raise();
    game.RunFrames(2);
    ASSERT_EQ(Time::Scale(), 0.0f);
    // Shows that the setup worked: the pause is in force and nothing has been sampled yet. Without
    // this the comparison at the end could pass for the wrong reason.
    ASSERT_TRUE(recorder.GetGameRecord()->positions.empty());
    game.frameRunner = nullptr;
    // Three seconds of pause are far more than the tolerance below, so samples taken during them
    // would show up in the record's length.
    game.RunSeconds(3.0);
    Hud().OnResume.Raise(true);
    game.RunSeconds(2.0);
    // One position is stored for every positionRezolution fixed steps, so the count times both
    // gives the recorded seconds. The game clock is divided by 1000 to match.
    const double recorded = static_cast<double>(recorder.GetGameRecord()->positions.size()) *
                            GameRecorder::positionRezolution * Time::FixedStep();
    EXPECT_NEAR(recorded, Economy().GetGameTime() / 1000.0, 0.15);
}

TEST_F(StateGameTest, AFallInTheFrameOfAPauseWaitsBehindThePauseWindow) {
    StartRun();
    Hud().OnPause.Raise();
    // Raised in the same frame as the pause, so both are pending together and the pause window has
    // to win.
    game.Shared()->gameplay->OnSphereDeath.Raise();
    game.RunSeconds(3.0);
    EXPECT_TRUE(Sight::IsShown("PauseScreen"));
    // The clock read over 1000 when StartRun returned. Reading 0 after three more seconds means
    // that the run was reset and the next one has not begun behind the window.
    EXPECT_EQ(Economy().GetGameTime(), 0);
}

TEST_F(StateGameTest, AnItemChosenBeforeTheRunSkipsToTheFirstSpawnpointOnce) {
    TamselUtilsTools::AddNextSpawnCoinsNum(true);
    // The item count and this flag are static and are set before the level is entered, as a choice
    // made on the map would be. The run has to use up both, or the next run would skip ahead
    // again.
    TamselUtilsTools::canGo2NextFirstFlag = true;
    StartRun();
    EXPECT_TRUE(Sight::ShowsText("Skipped ahead", "Notification"));
    EXPECT_EQ(TamselUtilsTools::GetNextSpawnCoinsNum(), 0);
    EXPECT_FALSE(TamselUtilsTools::canGo2NextFirstFlag);
}

TEST_F(StateGameTest, AResultThatCannotBeQueuedSurvivesTheRestart) {
    StartRun();
    // From here on the progress manager takes no upload, so the result has to be kept by some
    // other means.
    game.Shared()->progressManager->StopUntilReload();
    Finish();
    // Waiting for the logged failure makes sure that the finish was handled before the kill.
    // Killing earlier would test a run that never ended.
    ASSERT_TRUE(game.RunUntil([&] { return game.TakeLogLine("!!!! finish fail"); }, 5.0));
    game.Kill();
    game.Start(mainScene);
    EXPECT_EQ(Economy().GetUserLevelData(2)->GetStars(), 3);
}

TEST_F(StateGameTest, AResultWhoseUploadCannotBeWrittenIsKeptWithItsUpload) {
    game.AllowError("Could not save");
    StartRun();
    // Refuses every operation on files directly inside the upload folder and lets all others
    // through, so the preferences can still be saved.
    Files::SetGate([](Files::Operation, const std::filesystem::path& file) {
        return file.parent_path() != BackendProgressManager::filePath();
    });
    Finish();
    ASSERT_TRUE(WaitFor("LevelFinishWindowNew"));
    game.Kill();
    // The gate is lifted before the new start, so that the upload kept with the result can now be
    // written to its own file.
    Files::SetGate(nullptr);
    // With the server down the upload cannot be sent, and so it is still in the queue when it is
    // counted.
    game.SetServerRunning(false);
    game.Start(mainScene);
    EXPECT_EQ(Economy().GetUserLevelData(2)->GetStars(), 3);
    // A queue of the test's own is loaded, so the check does not lean on what the running game
    // holds in memory.
    BackendProgressQueue queue;
    queue.Load();
    ASSERT_EQ(queue.GetLength(), 1);
    const auto text = BackendProgressManager::LoadQueuedFile(queue.GetNextToDequeue());
    const auto upload = BackendProgressManager::ParseQueuedFile(text.value_or(""));
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->race.Track, 2);
}

TEST_F(StateGameTest, AFinishOnAFullDiskSaysWhichWriteFailedAndWhyAndIsNotShown) {
    game.AllowError("Could not save");
    StartRun();
    // Saves the bought level while the disk still has room. The last check reads that level's data
    // after the restart, so it has to be there.
    UserPrefs::Save();
    // The first upload is stored under the name 1, and the log has to give that path along with
    // the system's own reason.
    const std::string expected =
        fmt::format("!!!! finish fail: could not save {}: {}",
                    (BackendProgressManager::filePath() / "1").string(), FullDisk::reason);
    {
        // The limit holds for the whole process until the end of this block. The kill happens
        // inside it, so nothing can be saved on the way out, and the new game starts with room
        // again.
        const FullDisk disk;
        Finish();
        EXPECT_TRUE(game.RunUntil([&] { return game.TakeLogLine(expected); }, 5.0));
        // Expecting false makes this run its full three seconds, which leaves time for a late
        // success to show itself.
        EXPECT_FALSE(game.RunUntil([&] { return game.TakeLogLine("!!!! finish success"); }, 3.0));
        game.Kill();
    }
    game.Start(mainScene);
    EXPECT_EQ(Economy().GetUserLevelData(2)->bestTime, 0);
}

TEST_F(StateGameTest, WhilePreferencesCannotBeSavedAFinishIsShownOnlyIfItsUploadKeepsIt) {
    game.AllowError("Could not save");
    const auto fillPreferences = [] {
        Files::SetGate([](Files::Operation operation, const std::filesystem::path& file) {
            // Only the temporary copy of the preferences is refused. Uploads pass, so one of the
            // two places for a result still works.
            return operation != Files::Operation::WriteTemporary || file.filename() != "preferences.json";
        });
    };
    StartRun();
    UserPrefs::Save();
    fillPreferences();
    Finish();
    ASSERT_TRUE(WaitFor("LevelFinishWindowNew"));
    const int shownTime = Economy().GetUserLevelData(2)->bestTime;
    const int shownCoins = Economy().GetCoins();
    game.Kill();
    // Set again before the start, so the second game cannot save its preferences either and has to
    // rely on the upload's file.
    fillPreferences();
    game.SetServerRunning(false);
    game.Start(mainScene);
    EXPECT_EQ(Economy().GetUserLevelData(2)->bestTime, shownTime) << "the upload's file brings the best back";
    EXPECT_EQ(Economy().GetCoins(), shownCoins);
    EXPECT_EQ(game.Shared()->progressManager->GetProgressQueueLength(), 1);

    // A run that is no new best has no upload, and its coins only the preferences can keep.
    Enter();
    // Half a second slower than the best is enough not to beat it: with a best of 1200, the wait
    // ends past 1700.
    ASSERT_TRUE(game.RunUntil([&] { return Economy().GetGameTime() > shownTime + 500; }, 10.0));
    Finish();
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.TakeLogLine("!!!! finish fail: could not save the preferences"); }, 5.0));
    EXPECT_FALSE(game.RunUntil([&] { return game.TakeLogLine("!!!! finish success"); }, 3.0));
}

TEST_F(StateGameTest, AKillAtAnyStepOfAFinishKeepsANewBestAndItsUploadTogether) {
    game.AllowError("Could not save");
    // Plays a new best on a device of its own, killed at that file step or, past the last, after them all;
    // gives the steps taken.
    const auto finishKilledAt = [&](int killAt) {
        game.Quit();
        // The previous round left the server off, so each round has to turn it on again.
        game.SetServerRunning(true);
        // A device name for each kill point keeps the rounds apart, so a best time from one cannot
        // hide the loss in another.
        game.device = fmt::format("killed-at-{}", killAt);
        game.Start(mainScene);
        StartRun();
        UserPrefs::Save();
        int steps = 0;
        // Counts refused steps too. With killAt 2, steps 0 and 1 pass and everything from step 2
        // on is refused, as if the process had died there.
        Files::SetGate([&](Files::Operation, const std::filesystem::path&) { return steps++ < killAt; });
        Finish();
        EXPECT_TRUE(
            game.RunUntil([&] { return steps > killAt || Sight::IsShown("LevelFinishWindowNew"); }, 5.0));
        // The kill comes while the gate still refuses, so nothing written late can repair the
        // result. The gate has to go before this function returns, because it holds a reference to
        // the local count.
        game.Kill();
        Files::SetGate(nullptr);
        // Nothing queued may leave, so that what was queued can be seen.
        game.SetServerRunning(false);
        game.Start(mainScene);
        return steps;
    };

    // With no step refused, the wait ends at the finish window and the count gives the number of
    // kill points to try.
    const int steps = finishKilledAt(std::numeric_limits<int>::max());
    EXPECT_GE(steps, 4) << "the upload and the preferences are each written, then renamed";
    std::set<bool> outcomes;
    // The upper end is included: with 4 steps the rounds are 0 to 4, and the last one refuses none
    // of them.
    for (int killAt = 0; killAt <= steps; ++killAt) {
        SCOPED_TRACE(killAt);
        finishKilledAt(killAt);
        const auto level = Economy().GetUserLevelData(2);
        ASSERT_TRUE(level) << "the bought level is kept";
        const int bestTime = level->bestTime;
        BackendProgressQueue queue;
        queue.Load();
        outcomes.insert(bestTime > 0);
        // No best time means that the finish was lost as a whole, so an upload without it would
        // break the pair.
        if (bestTime == 0) {
            EXPECT_EQ(queue.GetLength(), 0);
            continue;
        }
        ASSERT_EQ(queue.GetLength(), 1);
        const auto text = BackendProgressManager::LoadQueuedFile(queue.GetNextToDequeue());
        const auto upload = BackendProgressManager::ParseQueuedFile(text.value_or(""));
        ASSERT_TRUE(upload);
        EXPECT_EQ(upload->race.Track, 2);
        EXPECT_EQ(upload->race.Time, bestTime);
    }
    // Both outcomes have to occur. If every round lost the result, or every round kept it, the
    // kill points would not have reached the moment where it becomes lasting.
    EXPECT_EQ(outcomes, (std::set{false, true}));
}

TEST_F(StateGameTest, ACheatedRunIsNeverSent) {
    Cheats::cheatingUsed = true;
    StartRun();
    SessionManager::OnApplicationEnteredBackground.Raise(GameSessionStatus::InLevel);
    EXPECT_TRUE(game.TakeLogLine("(CHEATING)"));
    Finish();
    ASSERT_TRUE(WaitFor("LevelFinishWindowNew"));
    // The player still gets the finish window, but nothing enters the queue.
    EXPECT_EQ(game.Shared()->progressManager->GetProgressQueueLength(), 0);
}

TEST_F(StateGameTest, ARunThatTheServerWouldRefuseIsNeverSent) {
    Enter();
    // Long enough after the start that an upload would not count as flooding.
    ASSERT_TRUE(game.RunUntil([] { return Time::RealNow() > 2.0; }, 5.0));
    // Left before its first step, or in it: no time, or a record with no samples.
    for (const int time : {0, 17}) {
        GameRecord unrecorded;
        MediatorUploadGameRecord::Create(*game.Shared(), unrecorded, time, 0, BackendRaceStatus::AppQuit, {});
        // The expected text stops after the dot, so a refusal over either field of the race
        // matches.
        EXPECT_TRUE(game.TakeLogLine("will not be sent to server (OperationData.Race.")) << time;
    }
}

TEST_F(StateGameTest, NextAsksTheMapForTheFollowingLevelIfThereIsOne) {
    LevelFinishWindowNew& window = *Hud().levelFinishWindowNew;
    window.SetListeners([] {}, {}, {}, {}, {});
    // Level 47 leads to 48, while 48 has no successor and gives 0. The order matters: the second
    // round has to overwrite the 48 that the first one left.
    for (const auto& [finished, selected] : {std::pair{47, 48}, {48, 0}}) {
        RunFinishInfo result;
        result.levelSettings = *Economy().GetLevelSettings(finished);
        window.SetDetails(result, false);
        window.nextButton->button->OnClick.Raise();
        EXPECT_EQ(KelvorAdManager::AutoLevelSelectecId, selected);
    }
}

TEST_F(StateGameTest, ASkipChosenForALevelThatIsLeftAtOnceIsNotSpentOnTheNext) {
    TamselUtilsTools::AddNextSpawnCoinsNum(true);
    TamselUtilsTools::canGo2NextFirstFlag = true;
    Enter();
    // Leaving during the countdown means that the run has not begun, so the item has not been
    // used.
    ASSERT_TRUE(WaitFor("Countdown"));
    Hud().OnQuit.Raise();
    game.RunSeconds(1.0);
    StartRun();
    // The choice is not made again for the second run, so the count stays at 1: the item is kept
    // and the skip is forgotten.
    EXPECT_EQ(TamselUtilsTools::GetNextSpawnCoinsNum(), 1);
}

TEST_F(StateGameTest, AHardHitWithoutAContactPointIsHarmless) {
    StartRun();
    Collision collision;
    // The collision gets a high speed but no contact, so there is no point at which a hit effect
    // could be placed.
    collision.relativeVelocity = Dir::up * 30.0f;
    game.Shared()->gameplay->OnSphereCollision.Raise(collision, *Scene::FindComponent<Rigidbody>());
    game.RunFrames();
    EXPECT_FALSE(Scene::FindComponent<ParticleHit>());
}

}  // namespace
}  // namespace Brimo
