/*
 * Runs a checkpoint's key: it spins while waiting, flies off and vanishes when activated, and
 * returns on a level reset. `SetActivated` is the single way between these states, and the reset
 * handler goes through it too. The first call records the resting pose that later resets restore.
 */
#include "gameplay/objects/Checkpoint.h"

#include "engine/render/Camera.h"
#include "gameplay/camera/CameraOperator.h"
#include "level/Level.h"

namespace Brimo {
namespace {
constexpr Vec3 flightEnd{0.0f, 0.0f, 10.0f};
constexpr float flightSeconds = 0.2f;
}  // namespace

void Checkpoint::SetActivated(bool state) {
    // Must come before the flight, which moves the body away from the pose being recorded.
    if (!initilized) Init();
    isActivated = state;
    // Off while activated, so the trigger does not respond again until a reset.
    triggerCollider->SetEnabled(!state);
    // A flight still running would go on moving the body after it was put back, and hide the parts
    // at its end.
    StopCollectAnimation();
    if (state) return StartCollectAnimation();
    ShowParts(true);
    body->GetTransform().SetLocalPosition(initialPosition);
    body->GetTransform().SetLocalRotation(initialRotation);
}

void Checkpoint::DescribeFields(Fields& fields) {
    fields("checkpointNumber", checkpointNumber);
    fields("triggerCollider", triggerCollider);
    fields("body", body);
    fields("partKey", partKey);
    fields("partFrame", partFrame);
    fields("partShineContainer", partShineContainer);
    fields("partShine", partShine);
    fields("aniSpeedRotateKey", aniSpeedRotateKey);
    fields("aniSpeedRotateFrame", aniSpeedRotateFrame);
    fields("aniSpeedRotateShine", aniSpeedRotateShine);
}

void Checkpoint::OnWake() {
    Level::OnLevelReset.Add(this, &Checkpoint::OnLevelReset);
}

void Checkpoint::OnUpdate() {
    // Nothing spins before the first `SetActivated`, nor during the flight.
    if (!initilized || isActivated) return;
    const auto spin = [](GameObject& part, Vec3 axis, float rate) {
        // Scaled by the frame's time: 90 degrees a second turns 1.8 degrees in 0.02 s.
        part.GetTransform().Rotate(Math::AngleAxis(rate * Time::Delta(), axis));
    };
    spin(*partKey, Dir::up, aniSpeedRotateKey);
    spin(*partFrame, Dir::up, aniSpeedRotateFrame);
    if (theCamera) {
        const Vec3 away = partShine->GetTransform().GetPosition() - theCamera->GetTransform().GetPosition();
        // The container is turned along the line of sight, while the spin below goes to
        // `partShine` itself.
        partShineContainer->GetTransform().SetRotation(Math::LookRotation(away));
    }
    spin(*partShine, Dir::forward, aniSpeedRotateShine);
}

void Checkpoint::OnLevelReset() {
    SetActivated(false);
    // Without an operator in the scene the camera found earlier is kept, or none, and then the
    // shine is not turned to the view.
    if (const auto cameraOperator = Scene::FindComponent<CameraOperator>())
        theCamera = cameraOperator->theCamera;
}

void Checkpoint::Init() {
    initialPosition = body->GetTransform().GetLocalPosition();
    initialRotation = body->GetTransform().GetLocalRotation();
    initilized = true;
}

void Checkpoint::StartCollectAnimation() {
    tweenCollect = Tween::MoveLocal(body->GetTransform(), TweenClock::Scaled, flightEnd, flightSeconds)
                       .SetEase(Ease::InSine)
                       .OnComplete(Callback<>(this, [this] { ShowParts(false); }));
}

void Checkpoint::ShowParts(bool show) {
    for (const Ref<GameObject>& part : {partKey, partFrame, partShine}) part->SetActive(show);
}

}  // namespace Brimo
