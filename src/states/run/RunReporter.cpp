/*
 * Reports the events of a run to the analytics controller, and some of them to Funnel as well. The
 * figures are read from the economy, the level and the run's progress at the moment of each call,
 * and none are kept here. The progress is held by reference, so it must outlive this object, and
 * an event has to be reported before the caller resets the values that belong to it.
 */
#include "states/run/RunReporter.h"

#include <algorithm>

#include "economy/IEconomy.h"
#include "foundation/SharedData.h"
#include "level/ILevel.h"
#include "menus/Funnel.h"
#include "menus/leaderboard/MediatorLederboard.h"
#include "services/analytics/AnalyticsController.h"
#include "states/run/RunProgress.h"

namespace Brimo {

// Looks the controller up on every call, so nothing here depends on when it appears. The arguments
// are worked out before that check, so the economy is queried even when there is no controller to
// send to.
template <class Method, class... Args>
void RunReporter::Send(Method method, const Args&... args) const {
    if (AnalyticsController* const analytics = shared->analyticsController.Get())
        (analytics->*method)(args...);
}

void RunReporter::RunStarted() const {
    Send(&AnalyticsController::LogLevelStart, LevelID(), Sphere(), Mission(), RecordedStars());
}

void RunReporter::SpawnpointReached() const {
    LogCheckpoint(RecordedStars());
}

// Unlike at a spawnpoint, the stars are worked out from the best time and the level's settings,
// not taken from the stored count.
void RunReporter::FinishReached() const {
    LogCheckpoint(StarsForBestTime());
}

void RunReporter::LogCheckpoint(int stars) const {
    const std::vector<bool> checkpoints = shared->level->GetCheckpointsState();
    // Counts the checkpoints whose state is true: true, false, true gives 2 keys.
    const int keys = static_cast<int>(std::count(checkpoints.begin(), checkpoints.end(), true));
    Send(&AnalyticsController::LogCheckpoint, LevelID(), Sphere(), Mission(), stars, keys, Time(),
         progress.currentSpawnpointDeaths, progress.currentSpawnpointNumber);
}

void RunReporter::Died(bool usedRespawnButton) const {
    Send(&AnalyticsController::LogRespawn, LevelID(), progress.currentSpawnpointNumber, usedRespawnButton,
         Sphere(), Mission(), RecordedStars(), Time());
    Log::Info("!!!! fail, id = {}", LevelID());
    // Funnel is called directly, so these steps are logged even when Send finds no controller.
    Funnel::LogLevelSteps(LevelID(), {"fail", "finish"});
}

void RunReporter::RespawnButtonUsed() const {
    Funnel::LogLevelEvent(LevelID(), "retry");
    Funnel::LogLevelSteps(LevelID(), {"retry", "enter"});
}

void RunReporter::RespawnAdOver(ShowResult result) const {
    Send(&AnalyticsController::LogInterstitialAd, InterstitialAdPlacement::Respawn, result);
}

// Has to come before the run is reset, since the time and the spawnpoint number are those of the
// run being given up.
void RunReporter::Restarted() const {
    Send(&AnalyticsController::LogLevelRestart, LevelID(), Time(), progress.currentSpawnpointNumber, Sphere(),
         Mission());
    Funnel::LogLevelSteps(LevelID(), {"retry", "enter"});
}

void RunReporter::PlayedAgain() const {
    // Without the figures of a finished run there is nothing to compare with, and no event is
    // sent.
    if (const auto& finishInfo = shared->economy->GetLastRunFinishInfo())
        Send(&AnalyticsController::LogLevelPlayAgain, LevelID(), Sphere(), *finishInfo);
}

void RunReporter::LeftForMap() const {
    Send(&AnalyticsController::LogLevelExit, LevelID(), Sphere(), Mission(), StarsForBestTime(), Time(),
         shared->economy->GetDeathCount(), progress.currentSpawnpointNumber);
}

void RunReporter::EnteredBackground() const {
    Send(&AnalyticsController::LogLevelQuit, LevelID(), Sphere(), Mission(), RecordedStars(), Time(),
         shared->economy->GetDeathCount(), progress.currentSpawnpointNumber);
}

void RunReporter::CameBack() const {
    Send(&AnalyticsController::ResumedGame, shared->economy->GetHighestUnlockedLevelID());
}

void RunReporter::Watching(WatchRaceStatus status) const {
    if (Mission() != MissionTypes::watchRace) return;
    Send(&AnalyticsController::LogWatchRace, LevelID(), MediatorLederboard::onWatchSelectedPercent,
         MediatorLederboard::onWatchSelectionOffsetFromDefault, MediatorLederboard::onWatchUserPercent,
         status);
}

void RunReporter::UserConflict() const {
    Send(&AnalyticsController::LogAccount, AccountAction::Conflict);
}

int RunReporter::LevelID() const {
    return shared->economy->GetSessionLevelID();
}

const DuravOdadidData& RunReporter::Sphere() const {
    return shared->economy->GetCurrentUserSphere();
}

MissionTypes RunReporter::Mission() const {
    const auto& objective = shared->economy->GetSessionGameObjective();
    // A session without an objective is reported as NoMission.
    return objective ? objective->missionType : MissionTypes::NoMission;
}

int RunReporter::Time() const {
    return shared->economy->GetGameTime();
}

int RunReporter::RecordedStars() const {
    const auto record = shared->economy->GetUserLevelData(LevelID());
    return record ? record->GetStars() : 0;
}

int RunReporter::StarsForBestTime() const {
    const auto record = shared->economy->GetUserLevelData(LevelID());
    const LevelSettings* const settings = shared->economy->GetLevelSettings(LevelID());
    // Both the player's record and the level's settings are needed; if either is missing the
    // result is 0.
    return record && settings ? settings->GetStarsCountForTime(record->GetBestTime()) : 0;
}

}  // namespace Brimo
