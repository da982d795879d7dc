/*
 * Runs the life of a level and of the ball in it, as a state machine whose state and previous
 * state are static. Loading replaces the level and ends in LevelReady; a respawn then goes through
 * WillSpawn and a spawning state to a ready state. The ball's first move starts play, and its
 * death leads back to a respawn. Each change goes through SetGameState, which remembers one step
 * back; respawning and unpausing rely on that step. The ball, its visible twin and the camera are
 * looked up at the start, so methods that use them need OnStart to have run.
 */
#include "legacy/Game.h"

#include "engine/assets/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tween.h"
#include "legacy/BallBehaviour.h"
#include "legacy/BallBrimo.h"
#include "legacy/NamedInstance.h"
#include "legacy/OrbitCamera.h"
#include "legacy/SpawnPointOld.h"

namespace Brimo::BrimoOld {
namespace {

using enum GameState;

constexpr int wantedFrameRate = 200;
constexpr float startDelay = 0.2f;
constexpr double physicsStep = 0.02;
constexpr int framesBeforeUnload = 300;

const StaticReset reset(Game::gameState, Game::gameStatePrevious, Game::currentLevelNumber,
                        Game::currentLevelName, Game::currentGameMode);

// Scales the physics step along with time, so the number of steps per real second stays the same:
// at half speed a step is 0.01 s of game time, still 50 a second.
void SetTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetFixedStep(physicsStep * scale);
}

void PauseAs(GameState state) {
    if (!Game::GetInstance()) return;
    SetTimeScale(0.0f);
    // Pausing twice must not lose the state to go back to.
    if (Game::gameState != state) Game::SetGameState(state);
}

}  // namespace

Ref<Game> Game::GetInstance() {
    return FindNamedInstance<Game>(objectName);
}

void Game::OnWake() {
    Application::targetFrameRate = wantedFrameRate;
}

void Game::OnStart() {
    ball = BallBehaviour::GetInstance();
    ballBrimo = BallBrimo::GetInstance();
    orbitCamera = OrbitCamera::GetInstance();
    BallBehaviour::BallWillDieEvent.Add(this, &Game::OnBallWillDie);
    BallBehaviour::BallFirstMoveEvent.Add(this, &Game::OnGameStart);
    Tween::DelayedCall(this, TweenClock::Scaled, startDelay, [this] { StartGameForDebug(); });
}

void Game::StartGameForDebug() {
    Log::Info("Starting game for debug ... ");
    // Has to come first: LevelReady then becomes the previous state when Respawn sets WillSpawn,
    // and RespawnNow takes that as a first spawn.
    DoStartLevel();
    Respawn(false, 0.0f);
}

std::string Game::LevelPath(int levelNumber) {
    // Pads to two digits: 7 gives "LevelPrefabs/Level.07/Level.07".
    return fmt::format("LevelPrefabs/Level.{0:02}/Level.{0:02}", levelNumber);
}

void Game::LoadLevel(std::string path, int levelNumber) {
    if (const Ref<Game> game = GetInstance())
        game->StartRoutine(game->LoadLevelRoutine(std::move(path), levelNumber));
}

// Takes the path by value because the routine outlives its caller's string across the waits. It
// stops at LevelReady; the ball appears only once Respawn is called.
Routine Game::LoadLevelRoutine(std::string path, int levelNumber) {
    levelLoading = true;
    SetGameState(LevelLoading);
    co_await Wait::NextFrame();
    UnloadLevel();
    co_await Wait::NextFrame();
    InstantiateLevel(path, levelNumber);
    co_await Wait::NextFrame();
    DoStartLevel();
    orbitCamera->Enable(true);
    levelLoading = false;
}

void Game::InstantiateLevel(const std::string& path, int levelNumber) {
    // A load that overlaps this one may have brought a level meanwhile.
    UnloadLevel();
    const Ref<GameObject> level = Resources::Instantiate(path);
    if (!level) return Log::Error("ERROR : level {} prefab not found at path: {}", levelNumber, path);

    // Set after UnloadLevel, which clears these when it removes a level.
    currentLevelNumber = levelNumber;
    // The whole last part of the path, such as "Level.07"; a stem would drop the ".07" as an
    // extension.
    currentLevelName = std::filesystem::path(path).filename();
    level->name = "LEVEL " + currentLevelName;
    AdoptLevel(level);
    if (levelCurrentStart && levelCurrentFinish)
        level->GetTransform().SetPosition(
            (levelCurrentStart->GetPosition() - levelCurrentFinish->GetPosition()) / 2.0f);
    // Follows the move, so that the spawn point is taken from where the start now stands.
    DoResetLevel();
}

void Game::AdoptLevel(Ref<GameObject> level) {
    levelCurrent = level;
    if (!level) return;
    const Transform& root = level->GetTransform();
    levelCurrentStart = root.Find(SpawnPointOld::levelStartName);
    if (!levelCurrentStart) levelCurrentStart = root.Find(SpawnPointOld::oldLevelStartName);
    levelCurrentFinish = root.Find(levelFinishName);
}

void Game::DoStartLevel() {
    if (!levelCurrent) {
        Log::Info("Game -> DoStartLevel : levelCurrent = null, looking for current level ...");
        AdoptLevel(GameObject::Find(placedLevelName));
    }
    if (levelCurrent) SetGameState(LevelReady);
}

void Game::UnloadLevel() {
    const Ref<Game> game = GetInstance();
    if (!game || !game->levelCurrent) return;
    // The ball is stopped and moved away before the ground under it is destroyed.
    game->ball->StopMovement();
    game->ball->SetToNeutralPosition();
    game->ballBrimo->Hide();
    game->orbitCamera->Enable(false);
    Scene::Destroy(game->levelCurrent);
    SetGameState(NoGame);
    currentLevelNumber = -1;
    currentLevelName.clear();
    currentGameMode = GameMode::Unknown;
    // Makes a repeated call return early, as when InstantiateLevel unloads again after
    // LoadLevelRoutine has done so.
    game->levelCurrent = nullptr;
    game->gameStarted = game->gameFinished = false;
}

void Game::ResetLevel() {
    if (const Ref<Game> game = GetInstance()) game->DoResetLevel();
}

void Game::DoResetLevel() {
    if (levelCurrentStart) return SpawnPointOld::SetToLevelStart(*levelCurrentStart);
    SpawnPointOld::SetPosition({}, true);
    SpawnPointOld::SetRotation({});
}

bool Game::IsLevelLoading() {
    const Ref<Game> game = GetInstance();
    return game && game->levelLoading;
}

void Game::Respawn(bool restart, float delay) {
    const Ref<Game> game = GetInstance();
    if (!game) return;
    SetGameState(WillSpawn);
    // Without a delay the respawn runs within this call, so the state has already moved on from
    // WillSpawn when it returns.
    if (delay == 0.0f)
        game->RespawnNow(restart);
    else
        game->StartRoutine(game->RespawnAfter(restart, delay));
}

Routine Game::RespawnAfter(bool restart, float delay) {
    co_await Wait::Seconds(delay);
    // Any other state set during the wait calls the respawn off. Of two delayed respawns, the
    // later one normally finds the state moved on and does nothing.
    if (gameState == WillSpawn) RespawnNow(restart);
}

void Game::RespawnNow(bool restart) {
    const bool isFromStart = restart || SpawnPointOld::isLevelStart;
    if (isFromStart) {
        // Lets the start and finish events be raised again for the new attempt.
        gameStarted = gameFinished = false;
        DoResetLevel();
    }
    // Respawn has just set WillSpawn, so the previous state is the one before the respawn:
    // LevelReady means a first spawn, Playing a restart or a reset.
    if (gameStatePrevious == LevelReady || gameStatePrevious == NoGame)
        SetGameState(SpawningForStart);
    else
        SetGameState(isFromStart ? SpawningForRestart : SpawningForReset);

    orbitCamera->CustomBehaviourWatchSpawnPoint();
    ballBrimo->Hide();
    FireWillRespawnEvent();
    // A listener may have called CancelRespawn during the event. The ball then stays hidden and
    // time stands still until ContinueRespawn is called.
    if (gameState != CanceledSpawn) ContinueRespawn();
}

void Game::CancelRespawn() {
    PauseAs(CanceledSpawn);
}

void Game::ContinueRespawn() {
    const Ref<Game> game = GetInstance();
    if (!game) return;
    // Restores the spawning state that the cancellation replaced; the choice between the two ready
    // states below depends on it.
    if (gameState == CanceledSpawn) Unpause(true);
    // The physical ball is held for as long as the visible one takes to appear.
    game->ball->Reset(game->ballBrimo->Appear());
    game->orbitCamera->CustomBehaviourEndAll(1.0f);
    SetGameState(gameState == SpawningForStart || gameState == SpawningForRestart ? ReadyToStart
                                                                                  : ReadyToContinue);
}

void Game::Pause() {
    PauseAs(Paused);
}

void Game::Unpause(bool restorePreviousState) {
    if (!GetInstance()) return;
    SetTimeScale(1.0f);
    // Goes through SetGameState like any change: after Playing and Paused the state is Playing
    // again, and the previous one is Paused.
    if (restorePreviousState) SetGameState(gameStatePrevious);
}

void Game::SetGameState(GameState state) {
    if (!GetInstance()) return;
    gameStatePrevious = std::exchange(gameState, state);
    FireGameStateChangedEvent();
}

void Game::StopBall() {
    if (const Ref<Game> game = GetInstance()) game->ball->StopMovement();
}

void Game::OnGameStart() {
    // The ball reports a first move after each reset, but the start event is raised once until a
    // respawn from the start or an unload clears the flag.
    if (!std::exchange(gameStarted, true)) FireGameStartEvent();
    SetGameState(Playing);
}

void Game::OnGameFinish() {
    if (!std::exchange(gameFinished, true)) FireGameWillFinishEvent();
    SetGameState(Finished);
}

void Game::OnBallWillDie() {
    // Raised first because the respawn below has no delay and runs to its end within this call.
    FireWillDieEvent();
    Respawn(false, 0.0f);
}

void Game::UnloadResources() {
    if (const Ref<Game> game = GetInstance()) game->unloadResources = true;
}

void Game::UnloadResourcesLater() {
    const Ref<Game> game = GetInstance();
    // A request while one is pending does not restart the countdown.
    if (game && !std::exchange(game->unloadResourcesLater, true)) game->unloadResourcesFrameCounter = 0;
}

void Game::OnLateUpdate() {
    // Counts before comparing, so the unload is due on the 301st late update after the request.
    if (unloadResourcesLater && ++unloadResourcesFrameCounter > framesBeforeUnload) {
        unloadResourcesLater = false;
        unloadResources = true;
    }
    // Several requests within a frame end in a single unload.
    if (std::exchange(unloadResources, false)) StartRoutine(UnloadResourcesRoutine());
}

Routine Game::UnloadResourcesRoutine() {
    co_await Wait::EndOfFrame();
    Resources::UnloadUnusedAssets();
}

// This and the accessors below use the instance directly, so they may be called only while a Game
// exists and after its OnStart has found the ball.
bool Game::TouchActive() {
    return GetInstance()->ball->processTouch;
}
void Game::SetTouchActive(bool isActive) {
    GetInstance()->ball->processTouch = isActive;
}
bool Game::Dying() {
    return GetInstance()->ball->dying;
}
void Game::SetDying(bool isDying) {
    GetInstance()->ball->dying = isDying;
}
bool Game::BallActive() {
    return GetInstance()->ball->isActive;
}
bool Game::BallAirborne() {
    return GetInstance()->ball->isAirborne;
}

}  // namespace Brimo::BrimoOld
