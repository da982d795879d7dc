/*
 * Carries a run from the finish line to the result window and on to the player's next choice. The
 * steps form a chain of callbacks: the run is paused, the sphere rolls out for a moment, the
 * economy settles the run, the result is written to disk, and only then is the window shown. The
 * result is kept in finishInfo, because the window can be left for the leaderboard and opened
 * again. Quit and restart both hide what is open, tell the owner and destroy the mediator.
 */
#include "menus/finish/MediatorGameFinishNew.h"

#include "economy/IEconomy.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/backend/BackendUtils.h"
#include "economy/backend/RaceRules.h"
#include "engine/platform/Files.h"
#include "foundation/Cheats.h"
#include "foundation/SharedData.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/IGameplay.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "level/ILevel.h"
#include "menus/AdBreaks.h"
#include "menus/Funnel.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/finish/LevelFinishWindowNew.h"
#include "menus/hud/GameUI.h"
#include "menus/leaderboard/LeaderboardList.h"
#include "menus/leaderboard/LeaderboardUI.h"
#include "menus/leaderboard/LeaderboardWindow.h"
#include "menus/leaderboard/MediatorLederboard.h"
#include "services/KelvorUtils.h"
#include "services/analytics/AnalyticsController.h"
#include "sound/SoundController.h"
#include "ui/mediators/MediatorManager.h"
#include "ui/windows/Overlay.h"

namespace Brimo {
namespace {
/// The sphere rolls on for this long before the result comes.
constexpr float rollOutSeconds = 1.0f;
}  // namespace

Ref<MediatorGameFinishNew> MediatorGameFinishNew::Create(SharedData& shared, Callback<> onRestart,
                                                         Callback<> onQuit) {
    auto& flow = shared.mediatorManager->Add<MediatorGameFinishNew>();
    flow.shared = shared;
    flow.OnRestart = std::move(onRestart);
    flow.OnQuit = std::move(onQuit);
    flow.Start();
    return flow;
}

void MediatorGameFinishNew::Start() {
    // The level details flow turns watching on for this same list; after a run it is off.
    Leaderboard().leaderboardUI->leaderboardList->enableWatch = false;
    // An overlay without colour lies over the screen until the result window is up.
    shared->UI->overlay->SetColor(Colors::clear);
    shared->UI->overlay->Show({});
    SessionManager::SetSessionStatus(GameSessionStatus::FinishAnimation);
    // Read once, before the roll-out, so that the finish label, the economy and the upload all
    // judge the run by the same answer.
    allCheckpointsActivated = shared->level->AllCheckpointsActivated();
    shared->economy->PauseRun(true, {this, &MediatorGameFinishNew::OnEconomyRunPaused});
}

void MediatorGameFinishNew::OnEconomyRunPaused(bool) {
    // Read after the pause, so that the clock on screen shows the paused run's time.
    shared->gameUI->SetRunTime(shared->economy->GetGameTime());
    if (allCheckpointsActivated) shared->gameUI->ShowFinishLabel();
    shared->gameplay->SetInteractable(false);
    shared->gameplay->SetCameraMode(CameraMode::gamefinish);
    shared->gameRecordPlayer->PausePlaying();
    shared->soundController->OnFinishReached();
    shared->gameRecorder->PauseRecording();
    // Begun before the roll-out, so that the leaderboard's answer can arrive during that second.
    StartMediatorLeadeboard();
    // On the unscaled clock, so that a change of the game's time scale cannot stretch or stop the
    // wait.
    Tween::DelayedCall(this, TweenClock::Unscaled, rollOutSeconds, [this] { ContinueFinish(); });
}

void MediatorGameFinishNew::StartMediatorLeadeboard() {
    mediatorLederboard = MediatorLederboard::Create(
        *shared, shared->economy->GetSessionLevelID(), Leaderboard().leaderboardUI,
        FinishWindow().leaderboardPercent, LeaderboardSource::LevelFinish, {}, false);
    // The finish window is not open yet, so an answer is held back until OnEconomyRunFinished
    // releases it.
    mediatorLederboard->responseCaching = true;
}

void MediatorGameFinishNew::ContinueFinish() {
    shared->economy->FinishRun(allCheckpointsActivated, {this, &MediatorGameFinishNew::OnEconomyRunFinished});
}

void MediatorGameFinishNew::OnEconomyRunFinished(const RunFinishInfo& info) {
    // Copied, as the windows and reports need it long after this callback has returned.
    finishInfo = info;
    shared->economy->Save();
    // A new best reaches the disk in one write with the index that counts its upload, so that a kill keeps
    // both or neither; its file alone keeps both too, as the next start counts it. The window shows only what
    // is on the disk.
    const bool isUploaded = finishInfo.IsNewBestTime() && !Cheats::cheatingUsed;
    // A new best without cheats goes through the upload queue, which also writes the disk. Any
    // other run, be it slower or cheated, only needs the preferences saved.
    const bool isKept = isUploaded ? QueueUpload() : UserPrefs::Save();
    if (!isKept) {
        // Put together before the second save, which could leave a different error behind.
        const std::string reason =
            isUploaded && shared->progressManager
                ? shared->progressManager->LastFailure()
                : fmt::format("could not save the preferences: {}", Files::LastError());
        // Should the upload have been refused before the disk was tried, the best is saved all the same.
        UserPrefs::Save();
        // The result window is never opened on this path: the scene is loaded again and the method
        // returns before the status changes to FinishScreen.
        Scene::Reload();
        Log::Info("!!!! finish fail: {}", reason);
        return;
    }

    SessionManager::SetSessionStatus(GameSessionStatus::FinishScreen);
    shared->gameUI->SetRunTime(finishInfo.time);
    shared->gameUI->HideIngameControls();
    // Only ever raised here; finishing a lower level leaves the flag as it was.
    if (finishInfo.levelSettings.levelID >= TamselUtilsTools::reviewLevel)
        TamselUtilsTools::isFinishHigherThan4 = true;
    // Comes before the held answer is shown, as the percent it fills stands in this window.
    // Holding back is switched off first, so later answers go straight through.
    ShowFinishWindow(false);
    mediatorLederboard->responseCaching = false;
    mediatorLederboard->ShowCachedResponse();
    shared->UI->overlay->Hide();
    ReportFinish();
}

// Tells whether the result is on disk, not whether an upload was queued. It can therefore be true
// without a server client, or for a race that is not sent.
bool MediatorGameFinishNew::QueueUpload() const {
    // A game without a server client has no queue, and loses nothing by it.
    if (!shared->progressManager) return UserPrefs::Save();
    // Reaching the finish with checkpoints left out still makes a race, but one marked as failed.
    const auto status =
        allCheckpointsActivated ? BackendRaceStatus::Finished : BackendRaceStatus::FinishedFail;
    // The recorder was paused when the finish began, so the record holds nothing of the wait since
    // then.
    BackendProgress progress =
        BackendUtils::CreateBackendProgress(*shared->economy, *shared->gameRecorder->GetGameRecord(),
                                            finishInfo.time, finishInfo.deathCount, status);
    // The server would refuse the race, and the upload with it; the inventory still goes.
    if (const auto fault = RaceRules::Read(progress.race).fault) {
        Log::Warning("The run is not sent to the server, which would refuse it: {}", fault->Describe());
        // Only the inventory is taken from the progress; the race is dropped with the rest.
        shared->progressManager->SaveInventory(std::move(progress.userInventory));
        return UserPrefs::Save();
    }
    // No separate save follows, because this call writes the queue and the preferences together.
    return shared->progressManager->AddProgress(progress);
}

void MediatorGameFinishNew::ReportFinish() const {
    IEconomy& economy = *shared->economy;
    const int levelID = finishInfo.levelSettings.levelID;
    // Analytics may be absent; the funnel events below are logged either way.
    if (const Ref<AnalyticsController> analytics = shared->analyticsController) {
        analytics->LogLevelFinish(levelID, economy.GetCurrentUserSphere(), finishInfo);
        analytics->UpdateUserStats(economy.GetHighestUnlockedLevelID(), economy.GetUnlockedLevelsCount(),
                                   economy.GetTotalNumberOfStars());
    }
    if (KelvorUtils::isNewUser()) Funnel::LogLevelEvent(levelID, "end_new");
    Log::Info("!!!! finish success");
    Funnel::LogLevelSteps(levelID, {"success", "finish"});
}

void MediatorGameFinishNew::ShowFinishWindow(bool instant) {
    using Self = MediatorGameFinishNew;
    Funnel::LogAdOffer("coin_package", "impression");
    LevelFinishWindowNew& window = FinishWindow();
    window.Show(instant);
    // Next has asked the map for the next level by the time that it calls.
    window.SetListeners({this, &Self::OnFinishQuit}, {this, &Self::OnFinishWindowRestart},
                        {this, &Self::OnFinishQuit}, {this, &Self::OnFinishWindowLeadeboard},
                        {this, &Self::OnRewardFinish});
    // The exchange hands over the old value and leaves false. The first call therefore plays the
    // animation, and a return from the leaderboard shows the final amounts at once.
    window.SetDetails(finishInfo, std::exchange(isFinishWindowFirstTimeShow, false));
}

void MediatorGameFinishNew::OnFinishQuit() {
    // Both windows are hidden because this is reached from either: from Next and Map on the
    // result, and from the second button of the leaderboard.
    Leaderboard().Hide(false);
    FinishWindow().Hide(false);
    OnQuit();
    DestroyMediator();
}

void MediatorGameFinishNew::OnFinishWindowRestart() {
    // The restart waits until the ad step is over; DealRestart then does the work.
    AdBreaks::ContinueAfterInterstitial(*shared->economy, this, {this, &MediatorGameFinishNew::DealRestart});
    Funnel::LogLevelSteps(finishInfo.levelSettings.levelID, {"retry", "enter"});
}

void MediatorGameFinishNew::DealRestart() {
    FinishWindow().Hide(false);
    OnRestart();
    DestroyMediator();
}

void MediatorGameFinishNew::OnFinishWindowLeadeboard() {
    // Both windows switch instantly, so nothing slides between them. Hiding also stops the
    // result's animation.
    FinishWindow().Hide(true);
    LeaderboardWindow& window = Leaderboard();
    window.Show(true);
    window.SetDetails(finishInfo.levelSettings, LeaderboardWindow::ShowSource::LevelFinish);
    window.SetListeners({this, &MediatorGameFinishNew::OnLeaderboardBack},
                        {this, &MediatorGameFinishNew::OnFinishQuit});
}

void MediatorGameFinishNew::OnLeaderboardBack() {
    Leaderboard().Hide(false);
    // Gives the window its listeners and details again, this time without the animation.
    ShowFinishWindow(true);
}

void MediatorGameFinishNew::OnRewardFinish(int coins) {
    // The window tells the player of these coins at once, so they must outlive a kill.
    shared->economy->AddCoins(coins);
    // Same order as after a run: the economy saves first, then the preferences go to the disk.
    shared->economy->Save();
    UserPrefs::Save();
}

void MediatorGameFinishNew::OnDestroyMediator() {
    // Created only once the economy has paused the run, so it is still empty if the flow ends
    // before that.
    if (mediatorLederboard) mediatorLederboard->DestroyMediator();
}

LevelFinishWindowNew& MediatorGameFinishNew::FinishWindow() const {
    return *shared->gameUI->levelFinishWindowNew;
}

LeaderboardWindow& MediatorGameFinishNew::Leaderboard() const {
    // Belongs to the menu's UI and is shared with the level details flow, so its settings and
    // listeners have to be set anew here.
    return *shared->menuUI->leaderboardWindow;
}

}  // namespace Brimo
