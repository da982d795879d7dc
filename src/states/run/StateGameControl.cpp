/*
 * Takes a run from its reset through the countdown and the play to the finish, a restart or the
 * way back out, both for the player's own run and for a watched race. Starting and pausing a run
 * take two steps: a request to the economy, then a callback that moves the game, the level, the
 * recorder and the record player together. The state may change between the two, so the pause
 * callback checks it again. The open windows and the flag for the silenced sphere decide whether
 * the game may go on.
 */
#include "economy/IEconomy.h"
#include "engine/core/Enum.h"
#include "foundation/SharedData.h"
#include "foundation/TamselUtilsTools.h"
#include "gameplay/IGameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/visual/VisualSphereGameController.h"
#include "level/ILevel.h"
#include "menus/AdBreaks.h"
#include "menus/Funnel.h"
#include "menus/UI.h"
#include "menus/finish/MediatorGameFinishNew.h"
#include "menus/finish/MediatorUploadGameRecord.h"
#include "menus/hud/GameStartCountdown.h"
#include "menus/hud/GameUI.h"
#include "menus/hud/RunTimeExceededWindow.h"
#include "menus/settings/PauseScreen.h"
#include "menus/skip/NextPointWindow.h"
#include "sound/SoundController.h"
#include "states/StateGame.h"

namespace Brimo {

void StateGame::ResetRun() {
    gameState = GameState::preparing;
    progress = {};
    isSphereSilenced = false;
    economy().ResetRun();
    level->ResetLevel();

    IGameplay& game = gameplay();
    game.ActivateCamera(true);
    game.SetCameraMode(CameraMode::game);
    game.Deactivate();
    // The sphere takes no input until StartRunContinue turns this on again, after the economy has
    // started the run.
    game.SetInteractable(false);
    game.SetSpawnPoint(level->GetStartSpawnPoint());
    if (IsWatching()) {
        SessionManager::SetSessionStatus(GameSessionStatus::WatchRace);
        game.GetCameraOperator()->Reset(level->GetStartSpawnPoint());
    } else {
        SessionManager::SetSessionStatus(GameSessionStatus::InLevel);
        game.GetVisualSphereGameController()->StopAnimations();
        game.Respawn();
    }
    shared->gameRecordPlayer->StopPlaying();
}

void StateGame::StartCountdown(RunCountdown::Length length) {
    gameplay().Activate();
    gameUI().SetRunTime(economy().GetGameTime());
    gameUI().SetRunCheckpointsState(level->GetCheckpointsState());
    gameUI().ShowIngameControls();

    // Set before the countdown starts, so that a Pause from here on finds a countdown to hold.
    gameState = GameState::countdown;
    countdown.Start(*gameUI().gameStartCountdown, length, {this, &StateGame::StartRun},
                    {this, &StateGame::OnCountdownOver});
    // The sphere may have fallen in the very frame in which the player paused.
    if (IsWaitingForPlayer()) countdown.Pause();
}

void StateGame::StartRun() {
    // The state stays at countdown until the economy calls back; StartRunContinue then sets the
    // run going.
    economy().StartRun(level->GetCollectablesCount(), {this, &StateGame::StartRunContinue});
}

void StateGame::StartRunContinue() {
    gameplay().SetInteractable(true);
    level->StartLevel();
    shared->gameRecorder->StartRecording();
    shared->gameRecordPlayer->StartPlaying();
    sound().OnSphereStartMoving();
    gameState = GameState::runInProgress;
    progress.currentSpawnpointNumber = RunProgress::atStart;
    // A restart from pause stays in the same session and is not counted as another start.
    if (runStartSource == RunStartSource::menu || runStartSource == RunStartSource::restartFinish)
        report.RunStarted();
}

void StateGame::OnCountdownOver() {
    // Reading the flag also clears it, so the skip is carried out after one countdown and not
    // again after the next.
    if (std::exchange(TamselUtilsTools::canGo2NextFirstFlag, false)) OnGo2NextSpawnAction();
}

// After a finish a new session is opened and the long countdown is used; a restart from pause
// keeps the session and takes the short one. If the session is refused, the level is left before
// anything is reset.
void StateGame::RestartRun(RunStartSource source) {
    runStartSource = source;
    const bool newSession = source == RunStartSource::restartFinish;
    if (newSession && !StartNewSession()) return Quit();
    ResetRun();
    StartCountdown(newSession ? RunCountdown::Length::Long : RunCountdown::Length::Short);
}

// The old session is finished before the new one is asked for, so on false the caller has to leave
// the level.
bool StateGame::StartNewSession() {
    economy().FinishSession();
    const StartSessionStatus status =
        economy().StartSession(settings.levelID, {economy().GetMissionForLevel(settings.levelID)});
    if (status == StartSessionStatus::SUCCESS) return true;
    Log::Info("New session cannot be started ({0}). Quiting level...", EnumName(status));
    return false;
}

// A countdown is held or resumed at once. A run is paused through the economy, and the rest of the
// game follows in PauseContinue.
void StateGame::Pause(bool paused) {
    if (gameState == GameState::countdown) paused ? countdown.Pause() : countdown.Resume();
    if (IsRunning()) economy().PauseRun(paused, {this, &StateGame::PauseContinue});
}

void StateGame::PauseContinue(bool paused) {
    if (!IsRunning()) {
        // A restart has overtaken the request, which must not leave the new run's clock going.
        if (gameState == GameState::countdown) economy().ResetRun();
        return;
    }
    gameplay().Pause(paused);
    level->Pause(paused);
    paused ? shared->gameRecorder->PauseRecording() : shared->gameRecorder->ContinueRecording();
    paused ? shared->gameRecordPlayer->PausePlaying() : shared->gameRecordPlayer->ContinuePlaying();
}

void StateGame::SilenceSphere() {
    // The flag lets several causes of a pause overlap while the sound is paused only once, to be
    // matched by one resume in OnResume.
    if (!std::exchange(isSphereSilenced, true)) sound().OnPause();
}

// While one of these windows is open the game must not go on behind it, so the countdown and the
// return from the background both ask here.
bool StateGame::IsWaitingForPlayer() const {
    return gameUI().pauseScreen->isVisible || gameUI().nextPointWindow->isVisible ||
           shared->UI->runTimeExceededWindow->isVisible;
}

void StateGame::ShowPauseScreen(bool instant) {
    gameUI().ShowPauseScreen(settings, sound().SoundVolume(), sound().MusicVolume(), instant);
}

void StateGame::OnPauseButton() {
    if (!CanPause()) return;
    SilenceSphere();
    ShowPauseScreen(false);
    Pause(true);
    Funnel::LogLevelEvent(settings.levelID, "pause");
}

void StateGame::OnResume(bool sendAnalytics) {
    // Going to the background during a video leaves the pause window open.
    gameUI().pauseScreen->Dismiss();
    // The pause window may have changed the volumes.
    sound().StoreVolumes();
    if (std::exchange(isSphereSilenced, false)) sound().OnResume();
    Pause(false);
    if (sendAnalytics) Funnel::LogLevelEvent(settings.levelID, "pause_resume");
}

void StateGame::OnRestartButton() {
    sound().StoreVolumes();
    AdBreaks::ContinueAfterInterstitial(economy(), this, {this, &StateGame::RestartFromPause});
    Funnel::LogLevelEvent(settings.levelID, "pause_restart");
    currSpawnPointDeathsWithStart = 0;
}

void StateGame::RestartFromPause() {
    // An interstitial may have come between the button and this call, so whether a pause is still
    // possible is checked anew.
    if (!CanPause()) return;
    gameUI().pauseScreen->Dismiss();
    report.Restarted();
    RestartRun(RunStartSource::restartPause);
}

void StateGame::OnQuitButton() {
    sound().StoreVolumes();
    report.LeftForMap();
    // The report and the upload read the figures of the run, so both come before Quit.
    UploadUnfinishedRun(BackendRaceStatus::Quit);
    Quit();
    Funnel::LogLevelEvent(level->GetId(), "map");
}

void StateGame::OnRunTimeExceeded() {
    RunTimeExceededWindow& window = *shared->UI->runTimeExceededWindow;
    // An open window or a silenced sphere means that the game is already held, and the notice is
    // dropped.
    if (IsWaitingForPlayer() || isSphereSilenced) return;
    SilenceSphere();
    Pause(true);
    window.SetDetails({this, &StateGame::OnRunTimeExceededOk});
    window.Show(false);
}

void StateGame::OnRunTimeExceededOk() {
    // A watched race is simply left, while the player's own run starts over in the same session.
    IsWatching() ? Quit() : RestartRun(RunStartSource::restartPause);
}

void StateGame::OnFinishReached() {
    if (!IsRunning()) return;
    // Set before the report, which sends this number: the finish is logged as spawnpoint 100.
    progress.currentSpawnpointNumber = RunProgress::atFinish;
    report.FinishReached();
    gameState = GameState::finishReached;
    // A pause asked for in this very frame has come too late.
    gameUI().pauseScreen->Dismiss();
    MediatorGameFinishNew::Create(*shared, {this, &StateGame::OnFinishRestart}, {this, &StateGame::Quit});
}

void StateGame::OnFinishRestart() {
    // Comes before RestartRun, which closes the session whose level and sphere are reported.
    report.PlayedAgain();
    currSpawnPointDeathsWithStart = 0;
    RestartRun(RunStartSource::restartFinish);
}

void StateGame::UploadUnfinishedRun(BackendRaceStatus status) {
    if (IsWatching() || !IsRunning()) return;
    MediatorUploadGameRecord::Create(*shared, *shared->gameRecorder->GetGameRecord(), economy().GetGameTime(),
                                     economy().GetDeathCount(), status);
}

void StateGame::OnEnteredBackground(GameSessionStatus) {
    // Holds a countdown too. No pause screen is opened for one, so OnApplicationResumed can let it
    // go on by itself.
    Pause(true);
    if (IsRunning()) {
        // The pause is confirmed only by the next frame, which must add nothing to the run.
        gameplay().Pause(true);
        SilenceSphere();
        if (!IsWatching() && !IsWaitingForPlayer()) ShowPauseScreen(true);
        UploadUnfinishedRun(BackendRaceStatus::AppQuit);
    }
    if (!IsWatching()) report.EnteredBackground();
    economy().Save();
}

void StateGame::OnApplicationResumed(GameSessionStatus) {
    if (!IsWatching()) report.CameBack();
    // A watched race or a countdown continues without a tap; the player's own run stays behind the
    // pause screen until it is resumed there.
    const bool goesOnByItself = IsWatching() ? IsRunning() : gameState == GameState::countdown;
    if (goesOnByItself && !IsWaitingForPlayer()) OnResume(false);
}

}  // namespace Brimo
