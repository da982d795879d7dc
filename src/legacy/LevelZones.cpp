/*
 * Reacts to the ball in a level's trigger volumes: a checkpoint moves the spawn point, a view zone
 * switches the camera's follow mode, and a finish ends the game and lifts the ball. Colliders
 * without a `BallBehaviour` are ignored. `BallResetEvent` stops a lift and, at the level's start,
 * unlights the checkpoints.
 */
#include "legacy/LevelZones.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "legacy/Game.h"
#include "legacy/SpawnPointOld.h"

namespace Brimo::BrimoOld {
namespace {

constexpr float spawnHeight = 0.55f;
constexpr float brakingTime = 0.2f;
constexpr float liftTime = 1.0f;
constexpr float liftHeight = 1.2f;

}  // namespace

void CheckpointZone::OnWake() {
    unlitColor = lamps->GetMaterial()->GetColor();
    BallBehaviour::BallResetEvent.Add(this, [this] {
        // A respawn at a checkpoint keeps the lamps lit.
        if (SpawnPointOld::isLevelStart) SetReached(false);
    });
}

void CheckpointZone::OnTriggerBegin(Collider& other) {
    // A reached checkpoint stays inert, so rolling back through it doesn't take the spawn point
    // away from a later one.
    if (isReached || !other.GetComponent<BallBehaviour>()) return;
    SetReached(true);
    SpawnPointOld::SetPosition(GetTransform().TransformPoint(Dir::up * spawnHeight), false);
    SpawnPointOld::SetRotation(GetTransform().GetRotation());
    Game::FireCheckpointActivatedEvent(number);
}

void CheckpointZone::SetReached(bool reached) {
    isReached = reached;
    lamps->GetMaterial()->SetColor("_Color", reached ? litColor : unlitColor);
}

void CameraViewZone::OnTriggerBegin(Collider& other) {
    if (other.GetComponent<BallBehaviour>())
        OrbitCamera::GetInstance()->OnCameraViewTriggerEnter(viewType, GetTransform());
}

void CameraViewZone::OnTriggerEnd(Collider& other) {
    if (other.GetComponent<BallBehaviour>()) OrbitCamera::GetInstance()->OnCameraViewTriggerExit();
}

void FinishZone::OnWake() {
    // A lift still under way would otherwise keep moving the ball after its respawn.
    BallBehaviour::BallResetEvent.Add(this, [this] { StopAllRoutines(); });
}

void FinishZone::OnTriggerBegin(Collider& other) {
    const Ref<BallBehaviour> ball = other.GetComponent<BallBehaviour>();
    if (!ball || Game::gameState == GameState::Finished) return;
    Game::GetInstance()->OnGameFinish();
    Game::SetTouchActive(false);
    StartRoutine(LiftBall(ball));
}

Routine FinishZone::LiftBall(Ref<BallBehaviour> ball) {
    const Ref<OrbitCamera> rig = OrbitCamera::GetInstance();
    rig->CustomBehaviourGateOpenStart(GetTransform());
    ball->AutoBrake();
    co_await Wait::Seconds(brakingTime);
    Game::StopBall();

    // Read after the stop, as the ball may still move while braking.
    const Vec3 from = ball->GetRigidbodyPosition();
    const Vec3 to = GetTransform().TransformPoint(Dir::up * liftHeight);
    for (float elapsed = 0.0f; elapsed < liftTime; elapsed += Time::FixedStep()) {
        // Eases at both ends: a quarter of the time covers about 0.16 of the way, half the time
        // 0.5.
        ball->SetRigidbodyPosition(Math::Lerp(from, to, Math::SmoothStep(0.0f, 1.0f, elapsed / liftTime)));
        co_await Wait::FixedStep();
    }
    ball->LevelEndAnimationFinished();
}

}  // namespace Brimo::BrimoOld
