#pragma once

#include "economy/DuravOdadidData.h"
#include "economy/backend/BackendRace.h"
#include "foundation/session/SessionManager.h"
#include "foundation/shell/BaseState.h"
#include "level/LevelSettings.h"
#include "states/run/RunCountdown.h"
#include "states/run/RunProgress.h"
#include "states/run/RunReporter.h"

namespace Brimo {

class BrimoTarget;
class Collider;
class GameUI;
class IEconomy;
class IGameplay;
class ILevel;
class Rigidbody;
class SoundController;
struct Collision;

/// One visit to a level, from loading it to leaving it: to play it, or to watch a recorded race on it. It is
/// entered behind the black screen, once the economy has opened a session.
class StateGame : public BaseState {
public:
    enum class GameType { play, watch };
    enum class GameState { preparing, countdown, runInProgress, finishReached };

    /// Milliseconds. A run that reaches it is stopped.
    static constexpr int runTimeLimit = 600'000;

    using BaseState::BaseState;

    void Enter() override;
    void Exit() override;
    void Update() override;

    GameType GetGameType() const { return gameType; }
    GameState GetGameState() const { return gameState; }
    const RunProgress& GetProgress() const { return progress; }

private:
    enum class RunStartSource { menu, restartPause, restartFinish, restartDeath };

    // Coming and going: StateGame.cpp.
    bool LoadLevel(const GameObjective& objective);
    bool LoadGhost(const BackendRace& race);
    void OnLoadingFailed();
    void OnLevelLoaded();
    void SetUpPlayerSphere();
    void SetUpHud();
    void SetUpSounds();
    void SetListening(bool listens);
    void OnTransitionScreenHidden();
    void AfterHelp() { StartCountdown(RunCountdown::Length::Long); }
    void StartWatchRecording();
    void OnGhostStartedPlaying();
    void OnGhostWillFinishPlaying(int ghostIndex);
    void OnWatchExitButton();
    void Quit();

    // Starting, pausing and ending a run: run/StateGameControl.cpp.
    void ResetRun();
    void StartCountdown(RunCountdown::Length length);
    void StartRun();
    void StartRunContinue();
    void OnCountdownOver();
    void RestartRun(RunStartSource source);
    bool StartNewSession();
    void Pause(bool paused);
    void PauseContinue(bool paused);
    void SilenceSphere();
    bool IsWaitingForPlayer() const;
    void ShowPauseScreen(bool instant);
    void OnPauseButton();
    void OnResume(bool sendAnalytics);
    void OnRestartButton();
    void RestartFromPause();
    void OnQuitButton();
    void OnRunTimeExceeded();
    void OnRunTimeExceededOk();
    void OnFinishReached();
    void OnFinishRestart();
    void UploadUnfinishedRun(BackendRaceStatus status);
    void OnEnteredBackground(GameSessionStatus);
    void OnApplicationResumed(GameSessionStatus);

    // What happens to the sphere on the course: run/StateGameCourse.cpp.
    void OnSphereStart();
    void OnCheckpointV2Reached(Collider& trigger);
    void OnCheckpointReached(Collider& trigger);
    void ReachCheckpoint(int number);
    void OnSpawnpointReached(Collider& trigger);
    void OnSphereDeath() { Die(false); }
    void OnRespawnButton();
    void Die(bool userUsedUIRespawnButton);
    void ShowRespawnAd();
    bool HasNextSpawnpoint() const;
    bool IsSkipOfferDue() const;
    void OnGo2NextSpawn();
    void OnGo2NextSpawnAction();
    void OnGhostRespawned();
    void OnSphereCollision(const Collision& collision, Rigidbody& sphereRigidBody);

    void OnUserConflictJustFound() { report.UserConflict(); }

    bool IsWatching() const { return gameType == GameType::watch; }
    bool IsRunning() const { return gameState == GameState::runInProgress; }
    bool CanPause() const { return gameState == GameState::countdown || IsRunning(); }

    IGameplay& gameplay() const;
    GameUI& gameUI() const;
    IEconomy& economy() const;
    SoundController& sound() const;

    Ref<ILevel> level;
    LevelSettings settings;
    GameType gameType = GameType::play;
    GameState gameState = GameState::preparing;
    RunStartSource runStartSource = RunStartSource::menu;
    RunProgress progress;
    /// Deaths since the last spawnpoint, kept through the restarts that they cause. They bring the skip
    /// offer.
    int currSpawnPointDeathsWithStart = 0;
    bool isSphereSilenced = false;

    /// The player's, or those of the ghost that is watched.
    DuravOdadidData currentSphere;
    Ref<BrimoTarget> currentBrimoTarget;

    RunCountdown countdown;
    RunReporter report{shared, progress};
};

}  // namespace Brimo
