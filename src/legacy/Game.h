#pragma once

#include "engine/scene/GameObject.h"

/// The previous version's ball game. Only the scene "legacy" holds it.
namespace Brimo::BrimoOld {

class BallBehaviour;
class BallBrimo;
class OrbitCamera;

enum class GameState {
    NoGame = -1,
    CanceledSpawn = 1,
    WillSpawn,
    LevelLoading = 11,
    LevelReady,
    Playing = 21,
    ReadyToStart,
    ReadyToContinue,
    Paused,
    Finished,
    SpawningForStart,
    SpawningForRestart,
    SpawningForReset,
};

enum class GameMode { Unknown = -1, Normal = 1, NormalWildcard };

/// Loads levels, respawns the ball and keeps the game's state. Its static operations do nothing in a scene
/// without one; those about the ball throw.
class Game : public Component {
public:
    static constexpr const char* objectName = "_GAME_";
    /// The root of a level that is in the scene from the start.
    static constexpr const char* placedLevelName = "LEVEL";
    static constexpr const char* levelFinishName = "Level Finish";

    static inline Event<> GameStartEvent;       ///< The first move after a start or a restart.
    static inline Event<> GameWillFinishEvent;  ///< The finish is reached.
    static inline Event<> GameFinishEvent;      ///< The ball's last animation is over.
    static inline Event<> GameStateChangedEvent;
    static inline Event<> WillDieEvent;
    static inline Event<> WillRespawnEvent;  ///< A listener may call `CancelRespawn`.
    static inline Event<int> CheckpointActivatedEvent;

    static inline constinit GameState gameState = GameState::NoGame;
    static inline constinit GameState gameStatePrevious = GameState::NoGame;
    static inline constinit int currentLevelNumber = -1;
    static inline std::string currentLevelName;
    static inline constinit GameMode currentGameMode = GameMode::Unknown;

    static Ref<Game> GetInstance();

    /// "LevelPrefabs/Level.07/Level.07".
    static std::string LevelPath(int levelNumber);
    /// Takes a few frames, and leaves the ball for the caller to respawn.
    static void LoadLevel(int levelNumber) { LoadLevel(LevelPath(levelNumber), levelNumber); }
    static void LoadLevel(std::string path, int levelNumber);
    static void UnloadLevel();
    /// Puts the spawn point back at the level's start.
    static void ResetLevel();
    static bool IsLevelLoading();

    /// A delayed respawn is dropped if the state changes meanwhile.
    static void Respawn(bool restart, float delay);
    /// Stops time until `ContinueRespawn`.
    static void CancelRespawn();
    static void ContinueRespawn();
    static void Pause();
    static void Unpause(bool restorePreviousState);
    static void SetGameState(GameState state);
    static void StopBall();

    /// Frees the assets that nothing uses: at the end of this frame, or 300 frames on.
    static void UnloadResources();
    static void UnloadResourcesLater();

    static bool TouchActive();
    static void SetTouchActive(bool isActive);
    static bool Dying();
    static void SetDying(bool isDying);
    static bool BallActive();
    static bool BallAirborne();
    static float LevelTime() { return 0.0f; }

    static void FireGameStartEvent() { GameStartEvent.Raise(); }
    static void FireGameWillFinishEvent() { GameWillFinishEvent.Raise(); }
    static void FireGameStateChangedEvent() { GameStateChangedEvent.Raise(); }
    static void FireWillDieEvent() { WillDieEvent.Raise(); }
    static void FireWillRespawnEvent() { WillRespawnEvent.Raise(); }
    static void FireGameFinishEvent() { GameFinishEvent.Raise(); }
    static void FireCheckpointActivatedEvent(int checkPointNumber) {
        CheckpointActivatedEvent.Raise(checkPointNumber);
    }

    /// For the level's finish to call.
    void OnGameFinish();
    void StartGameForDebug();
    void DoResetLevel();

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnGameStart();
    void OnBallWillDie();

    Routine LoadLevelRoutine(std::string path, int levelNumber);
    void InstantiateLevel(const std::string& path, int levelNumber);
    void AdoptLevel(Ref<GameObject> level);
    void DoStartLevel();
    Routine RespawnAfter(bool restart, float delay);
    void RespawnNow(bool restart);
    Routine UnloadResourcesRoutine();

    bool levelLoading = false;
    bool gameStarted = false;
    bool gameFinished = false;
    Ref<GameObject> levelCurrent;
    Ref<Transform> levelCurrentStart;
    Ref<Transform> levelCurrentFinish;
    Ref<BallBehaviour> ball;
    Ref<BallBrimo> ballBrimo;
    Ref<OrbitCamera> orbitCamera;

    bool unloadResources = false;
    bool unloadResourcesLater = false;
    int unloadResourcesFrameCounter = 0;
};

}  // namespace Brimo::BrimoOld
