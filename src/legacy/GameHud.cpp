/*
 * Keeps the run's clock and the banner text, and handles the pause and restart buttons. Events
 * from `Game` set flags and times, and each update turns these into text. Pausing freezes the ball
 * and the camera along with the game, and `Unfreeze` releases all three.
 */
#include "legacy/GameHud.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "legacy/BallBehaviour.h"
#include "legacy/BallBrimo.h"
#include "legacy/Game.h"
#include "legacy/OrbitCamera.h"

namespace Brimo::BrimoOld {
namespace {

using enum GameState;

constexpr double noticeTime = 1.5;

}  // namespace

void GameHud::TogglePause() {
    if (Game::gameState == CanceledSpawn) {
        Game::ContinueRespawn();
    } else if (Game::gameState == Paused) {
        // `Unfreeze` unpauses without touching the state, so the second call is what brings back
        // the state from before the pause.
        Unfreeze();
        Game::Unpause(true);
    } else if (Game::TouchActive()) {
        Game::Pause();
        BallBehaviour::GetInstance()->OnGameFreeze();
        BallBrimo::GetInstance()->OnGameFreeze();
        OrbitCamera::GetInstance()->OnGameFreeze();
    }
}

void GameHud::Restart() {
    if (Game::IsLevelLoading()) return;
    // A restart may come while paused, so time is released before the respawn.
    Unfreeze();
    Game::Respawn(true, 0.0f);
}

void GameHud::Unfreeze() {
    Game::Unpause(false);
    BallBehaviour::GetInstance()->OnGameUnfreeze();
    BallBrimo::GetInstance()->OnGameUnfreeze();
    OrbitCamera::GetInstance()->OnGameUnfreeze();
}

void GameHud::OnWake() {
    Game::GameStateChangedEvent.Add(this, &GameHud::OnStateChanged);
    Game::GameStartEvent.Add(this, [this] { isClockRunning = true; });
    Game::GameWillFinishEvent.Add(this, [this] { isClockRunning = false; });
    Game::GameFinishEvent.Add(this, [this] { isResultDue = true; });
    Game::CheckpointActivatedEvent.Add(this, [this](int number) {
        checkpoint = number;
        checkpointNoticeEnd = Time::Now() + noticeTime;
    });
}

void GameHud::OnStateChanged() {
    if (Game::gameState == LevelReady) Graphics::PrepareScene();
    // `SpawningForReset` returns here, so the time already run still counts after it.
    if (Game::gameState != SpawningForStart && Game::gameState != SpawningForRestart) return;
    time = 0.0f;
    isClockRunning = isResultDue = false;
    checkpointNoticeEnd = 0.0;
}

void GameHud::OnUpdate() {
    if (isClockRunning) time += Time::Delta();
    const auto [minutes, seconds, hundreds] = UtilsOld::GetSplitedTime(time);
    // Set before the message, which quotes it once the result is due. Minutes 1, seconds 5 and
    // hundreds 7 give 1:05.07.
    clock->text = fmt::format("{}:{:02}.{:02}", minutes, seconds, hundreds);
    message->text = Message();
    banner->SetActive(!message->text.empty());
}

std::string GameHud::Message() const {
    switch (Game::gameState) {
        case ReadyToStart: return "Drag to roll";
        case ReadyToContinue: return "Drag to go on";
        case Paused: return "Paused";
        case CanceledSpawn: return "Respawn held";
        // Empty until the ball's last animation is over, which hides the banner meanwhile.
        case Finished: return isResultDue ? "Finished in " + clock->text : "";
        default: return Time::Now() < checkpointNoticeEnd ? fmt::format("Checkpoint {}", checkpoint) : "";
    }
}

}  // namespace Brimo::BrimoOld
