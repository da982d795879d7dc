/*
 * Ties the sphere, the camera operator and the visual controller together for a run, and passes
 * the sphere's events on as its own. Init switches the sphere off and raises OnLoaded once OnStart
 * has run; Activate then connects the relays and lets time run, and Deactivate cuts them again.
 * The sphere, camera operator and main target must be assigned beforehand, while the visual
 * controller may be absent.
 */
#include "gameplay/Gameplay.h"

#include "engine/platform/Application.h"
#include "foundation/GameConfig.h"
#include "foundation/util/SetSubscribed.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/sphere/GameInputProcessor.h"
#include "gameplay/sphere/PhysicalSphere.h"
#include "gameplay/visual/SphereManager.h"

namespace Brimo {

void Gameplay::DescribeFields(Fields& fields) {
    fields("physicalSphere", physicalSphere);
    fields("cameraOperator", cameraOperator);
    fields("mainBrimoTarget", mainBrimoTarget);
}

void Gameplay::OnWake() {
    constexpr int wishedFrameRate = 200;
    Application::targetFrameRate = wishedFrameRate;
}

void Gameplay::OnStart() {
    cameraOperator->Init();
    // On by default, so SetStandaloneMode(false) has to come before OnStart to keep this visual
    // sphere from being made.
    if (standAlone) {
        VisualSphereView& view = SphereManager::CreateVisualSphere(DuravOdadidModels::Nova9, false);
        SetVisualSphereGameController(SphereManager::PrepareForGame(view));
    }
    started = true;
}

void Gameplay::Init() {
    Deactivate();
    StartRoutine(AnnounceWhenStarted());
}

// Init may run before OnStart, so this waits frame by frame; listeners of OnLoaded then find the
// camera initialised.
Routine Gameplay::AnnounceWhenStarted() {
    while (!started) co_await Wait::NextFrame();
    OnLoaded.Raise();
}

void Gameplay::SetInputType(int type) {
    GameConfig::INPUT_TYPE = type;
    physicalSphere->inputProcessor->ResetInputs();
}

// Leaves the relays and the time scale alone; Deactivate is what cuts the events.
void Gameplay::FinishGame() {
    physicalSphere->Reset();
    if (visualSphereGameController) visualSphereGameController->Hide();
    EnableCamera(false);
}

// Listeners are told last, when sphere, camera and visual have all been moved. The pose is not
// stored, so a later Respawn still uses `spawnPoint`.
void Gameplay::ManureRespawn(const OrientedPoint& pose) {
    physicalSphere->SetToPositionAndOrientation(pose);
    physicalSphere->Reset();
    cameraOperator->Reset(pose);
    if (visualSphereGameController) visualSphereGameController->Sync();
    OnSphereRespawned.Raise();
}

// Resuming sets the scale to 1, whatever it was before the pause.
void Gameplay::Pause(bool state) {
    Time::SetScale(state ? 0.0f : 1.0f);
}

void Gameplay::SetMaxTopSpeed(float value) {
    physicalSphere->maxTopSpeed = value;
}

void Gameplay::SetTopSpeed(float value) {
    physicalSphere->topSpeed = value;
}

void Gameplay::SetHandling(float value) {
    physicalSphere->handling = value;
}

// Without a target the camera returns to the main one, even when it is being switched off.
void Gameplay::EnableCamera(bool active, Ref<BrimoTarget> brimoTarget) {
    cameraOperator->GetGameObject().SetActive(active);
    cameraOperator->SetBrimoTarget(brimoTarget ? brimoTarget : mainBrimoTarget);
}

void Gameplay::ActivateCamera(bool state) {
    cameraOperator->SetActive(state);
}

void Gameplay::SetCameraMode(CameraMode mode) {
    cameraOperator->ChangeMode(mode);
}

void Gameplay::Activate() {
    // The relays are connected before the sphere becomes active, so that its first touch is not
    // missed.
    SetRelaying(true);
    physicalSphere->Reset();
    physicalSphere->SetActive(true);
    Pause(false);
}

void Gameplay::Deactivate() {
    SetRelaying(false);
    physicalSphere->SetActive(false);
}

// Connects or cuts all relays in one place, so both directions cover the same events.
// SetSubscribed removes before it adds, so a second Activate does not make events arrive twice.
// The types given to Relay must fit the arguments of the sphere's event.
void Gameplay::SetRelaying(bool relays) {
    PhysicalSphere& sphere = *physicalSphere;
    const auto link = [&](auto& event, auto relay) { SetSubscribed(event, relays, this, relay); };
    link(sphere.OnSphereFirstTouch, &Gameplay::Relay<&IGameplay::OnSphereStart>);
    link(sphere.OnFinishTriggerEnter, &Gameplay::RelayFinish);
    link(sphere.OnCheckpointV2TriggerEnter, &Gameplay::Relay<&IGameplay::OnCheckpointV2Reached, Collider&>);
    link(sphere.OnCheckpointTriggerEnter, &Gameplay::Relay<&IGameplay::OnCheckpointReached, Collider&>);
    link(sphere.OnSpawnpointTriggerEnter, &Gameplay::Relay<&IGameplay::OnSpawnpointReached, Collider&>);
    link(sphere.OnKeyTriggerEnter, &Gameplay::Relay<&IGameplay::OnKeyReached, Collider&>);
    link(sphere.OnCollectableTriggerEnter, &Gameplay::Relay<&IGameplay::OnCollectableReached, Collider&>);
    link(sphere.OnSphereCollision,
         &Gameplay::Relay<&IGameplay::OnSphereCollision, const Collision&, Rigidbody&>);
}

void Gameplay::SetInteractable(bool state) {
    physicalSphere->SetInteractable(state);
}

void Gameplay::SetStandaloneMode(bool value) {
    cameraOperator->GetGameObject().SetActive(value);
    standAlone = value;
}

float Gameplay::GetSphereSpeed() const {
    return mainBrimoTarget->velocityMagnitude;
}

// The controller must not be empty. It gets its target before it is shown.
void Gameplay::SetVisualSphereGameController(Ref<VisualSphereGameController> controller) {
    visualSphereGameController = controller;
    controller->SetBrimoTarget(mainBrimoTarget);
    controller->Show();
}

void Gameplay::SphereIsFallingForQuiteSomeTime() {
    // With no listeners the death is not logged either.
    if (!OnSphereDeath.HasListeners()) return;
    OnSphereDeath.Raise();
    Log::Info("!!!! death !!!");
}

}  // namespace Brimo
