/*
 * Draws an immediate-mode panel that edits the ball and camera settings in place and fires one-off
 * actions on the ball, the camera rig and the game. OnGui draws the values first and then the
 * buttons, while the other callbacks run whether or not the panel is open. The return to a mark
 * and the level reload are coroutines. The side view spans several callbacks: a button starts it,
 * the same button or a respawn ends it, and OnUpdate then calls Unpause.
 */
#include "legacy/TuningPanel.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "legacy/BallConfigParams.h"
#include "legacy/Game.h"
#include "legacy/GameHud.h"
#include "legacy/OrbitCamera.h"

namespace Brimo::BrimoOld {
namespace {

using Config = BallConfigParams;

constexpr float layoutHeight = 720.0f;
constexpr Rect frame{20, 100, 270, 590};
constexpr float left = frame.x + 15.0f;

struct TunedValue {
    const char* label;
    float& value;
    float step;
    float least;
};

// The references point at static settings, which lets the table be constexpr while the values stay
// writable. Seven rows of 44 and three switches of 26 end at y 508, and the buttons start at 516,
// so another row would overlap them.
constexpr TunedValue tunedValues[] = {
    {"Distance ", Config::camDistance, 0.5f, 1.0f},    {"Angle ", Config::camAngleVertical, 2.0f, 0.0f},
    {"Mass ", Config::ballMass, 0.5f, 0.5f},           {"Force ", Config::forcePower, 0.25f, 0.0f},
    {"Air force ", Config::forcePowerAir, 0.1f, 0.0f}, {"Air torque ", Config::torquePowerAir, 0.1f, 0.0f},
    {"Drag ", Config::ballDrag, 0.05f, 0.0f},
};

}  // namespace

void TuningPanel::OnWake() {
    Game::WillRespawnEvent.Add(this, [this] {
        mark.reset();
        OrbitCamera::GetInstance()->EndLateralView();
        if (holdsRespawn) Game::CancelRespawn();
    });
}

void TuningPanel::OnFixedUpdate() {
    if (usesKeyboard && Game::gameState == GameState::Playing) BallBehaviour::GetInstance()->HandleKeyboard();
}

void TuningPanel::OnUpdate() {
    // The side view leaves its slow motion behind.
    if (isInSideView && !OrbitCamera::GetInstance()->lateralView && Time::Scale() > 0.0f) {
        // Reached whichever way the view ended. While the time scale is 0 the flag stays set, so
        // this call does not lift a pause.
        isInSideView = false;
        Game::Unpause(false);
    }
}

void TuningPanel::OnGui() {
    if (!isOpen) return;
    Gui::SetScale(Vec2(Screen::Size().y / layoutHeight));
    Gui::Box(frame);
    DrawValues();
    DrawActions();
}

void TuningPanel::DrawValues() {
    Vec2 position{left, frame.y + 12.0f};
    for (const auto& [label, value, step, least] : tunedValues) {
        Config::FloatControls(position, label, value, step, value);
        value = std::max(value, least);
        position.y += 44.0f;
    }

    bool isEditor = Application::IsEditor();
    const std::pair<const char*, bool&> switches[] = {
        {"Arrow keys: ", usesKeyboard}, {"Hold respawn: ", holdsRespawn}, {"Editor: ", isEditor}};
    position += Vec2(30.0f, 10.0f);
    for (const auto& [label, isOn] : switches) {
        Config::BoolControls(position, label, isOn, isOn);
        position.y += 26.0f;
    }
    // The switch worked on a local copy, so the result is handed over only after the loop.
    Application::SetEditor(isEditor);
}

void TuningPanel::DrawActions() {
    const Ref<BallBehaviour> ball = BallBehaviour::GetInstance();
    const Ref<OrbitCamera> rig = OrbitCamera::GetInstance();
    const bool isSteerable = Game::TouchActive() && Time::Scale() > 0.0f;
    int count = 0;
    const auto pressed = [&](const char* text) {
        // Buttons fill two columns from left to right: the third has count 2, which gives column
        // 0, row 1 and y 516 + 33 = 549.
        const Vec2 corner = Vec2(left, frame.y + 416.0f) + Vec2(count % 2, count / 2) * Vec2(122.0f, 33.0f);
        ++count;
        return Gui::Button({corner.x, corner.y, 118.0f, 29.0f}, text);
    };

    // In these conditions pressed comes first, so that the button is drawn and counted even when
    // it can do nothing; the other way round, the later buttons would move up.
    if (pressed("Brake") && isSteerable) ball->AutoBrake();
    if (pressed("Stop dead") && isSteerable) ball->Freeze();
    if (pressed("Mark") && isSteerable) Mark();
    if (pressed("Go to mark") && isSteerable && mark) StartRoutine(ReturnToMark());
    if (pressed("Side view") && isSteerable) ToggleSideView();
    if (pressed("Close-up")) rig->SetForGameStart();
    if (pressed("Show spawn")) {
        rig->CustomBehaviourOnBallResetStartDelayed(0.1f);
        rig->CustomBehaviourOnBallResetEndDelayed(1.5f);
    }
    if (pressed("Render once")) rig->StartRoutine(rig->RenderOnce());
    if (pressed("Respawn") && isSteerable) Game::Respawn(false, 0.5f);
    if (pressed("Reload level") && !Game::IsLevelLoading()) StartRoutine(ReloadLevel());
}

void TuningPanel::ToggleSideView() {
    const Ref<OrbitCamera> rig = OrbitCamera::GetInstance();
    if (rig->lateralView) return rig->EndLateralView();
    rig->SwitchToLateralView();
    isInSideView = true;
}

void TuningPanel::Mark() {
    const Ref<BallBehaviour> ball = BallBehaviour::GetInstance();
    mark = ball->GetRecordData();
    ball->DrawLineGO(mark->position, mark->position + Dir::up * 2.0f);
}

Routine TuningPanel::ReturnToMark() {
    const Ref<BallBehaviour> ball = BallBehaviour::GetInstance();
    ball->StartRoutine(ball->DrawLine(mark->position, ball->GetRigidbodyPosition()));
    ball->SetManualData(mark->position, mark->rotation, mark->velocity, mark->angularVelocity);
    // Nothing after this wait reads mark, which a respawn may have emptied in the meantime.
    co_await Wait::FixedStep();
    ball->ResumeMovement();
}

Routine TuningPanel::ReloadLevel() {
    GameHud::Unfreeze();
    Game::LoadLevel(levelNumber);
    while (Game::IsLevelLoading()) co_await Wait::NextFrame();
    Game::UnloadResourcesLater();
    Game::Respawn(true, 0.0f);
}

}  // namespace Brimo::BrimoOld
