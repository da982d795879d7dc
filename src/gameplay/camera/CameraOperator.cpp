/*
 * Moves the camera rig to the pose that the current provider computes, while a shake moves the
 * camera in local space and so leaves the rig's pose alone. The providers have to be found on
 * waking before Init can reset them and select the chase view. A mode change disables the old
 * provider and enables the new one, so providers that set themselves up on enabling start afresh.
 * Asking for a pose also advances the provider, so the late update asks once a frame, and an
 * inactive rig halts the chase view's easing too.
 */
#include "gameplay/camera/CameraOperator.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/GameCameraPoseProvider.h"
#include "gameplay/camera/MousePoseProviders.h"

namespace Brimo {

void CameraOperator::DescribeFields(Fields& fields) {
    fields("theCamera", theCamera);
    fields("isActive", isActive);
}

void CameraOperator::OnWake() {
    gameFinishCameraPoseProvider = GetComponent<GameFinishCameraPoseProvider>();
    // The chase provider comes from the finish provider's own reference, so the finish view copies
    // its state from the same object that this rig drives.
    gameCameraPoseProvider = gameFinishCameraPoseProvider->gamePoseProvider;
    freeLookPoseProvider = GetComponent<FreeLookPoseProvider>();
    brimoMouseOrbitPoseProvider = GetComponent<BrimoMouseOrbitPoseProvider>();
}

void CameraOperator::Init() {
    gameCameraPoseProvider->Init();
    gameFinishCameraPoseProvider->Init();
    ChangeMode(Mode::game);
}

void CameraOperator::OnLateUpdate() {
    if (!isActive || !poseProvider) return;
    const OrientedPoint pose = poseProvider->GetPose();
    GetTransform().SetPose(pose.position, pose.rotation);
}

void CameraOperator::SetBrimoTarget(Ref<BrimoTarget> brimoTarget) {
    // An unset target clears the chase camera's, while the orbit camera keeps the one that it had.
    gameCameraPoseProvider->brimoTarget = brimoTarget;
    if (brimoMouseOrbitPoseProvider) brimoMouseOrbitPoseProvider->SetTarget(brimoTarget);
}

Ref<ICameraPoseProvider> CameraOperator::ProviderFor(Mode mode) const {
    switch (mode) {
        case Mode::game: return gameCameraPoseProvider;
        case Mode::gamefinish: return gameFinishCameraPoseProvider;
        case Mode::freelook: return freeLookPoseProvider;
        case Mode::mouseorbit: return brimoMouseOrbitPoseProvider;
    }
    return poseProvider;
}

void CameraOperator::ChangeMode(Mode mode) {
    if (poseProvider) poseProvider.As<Component>()->SetEnabled(false);
    // The copy is taken before the finish view becomes current, so that it goes on from the chase
    // camera's last values instead of its own old ones.
    if (mode == Mode::gamefinish) gameFinishCameraPoseProvider->SyncWithGamePoseProvider();
    poseProvider = ProviderFor(mode);
    if (poseProvider) poseProvider.As<Component>()->SetEnabled(true);
    currentMode = mode;
}

void CameraOperator::ChangeMode() {
    for (const auto& [from, to] : {std::pair{Mode::game, Mode::freelook},
                                   {Mode::freelook, Mode::mouseorbit},
                                   {Mode::mouseorbit, Mode::game}}) {
        if (poseProvider == ProviderFor(from)) return ChangeMode(to);
    }
}

void CameraOperator::Reset(const OrientedPoint& positionAndOrientation) {
    constexpr float stepBack = 2.0f;
    if (poseProvider) poseProvider->Reset();
    if (currentMode != Mode::game) return;
    GameCameraProps& view = gameCameraPoseProvider->current;
    // Only the current value grows, so the following frames ease the extra 2 units away again.
    view.distance += stepBack;
    // The provider's reset leaves the yaw at 0, and without this line the camera would swing round
    // from there.
    view.angleHorizontal = GameCameraPoseProvider::YawOf(positionAndOrientation.Forward());
}

void CameraOperator::Shake(float shakeDuration, float shakeMagnitude) {
    if (!shakeRoutine && IsActiveAndEnabled())
        shakeRoutine = StartRoutine(ShakeRoutine(shakeDuration, shakeMagnitude));
}

void CameraOperator::StopShake() {
    StopRoutine(shakeRoutine);
    // A routine stopped midway does not reach its own last line, so the camera is centred here as
    // well.
    if (theCamera) theCamera->GetTransform().SetLocalPosition({});
}

Routine CameraOperator::ShakeRoutine(float duration, float magnitude) {
    for (float elapsed = 0.0f; elapsed < duration;) {
        // A pause holds the picture still.
        if (Time::Delta() > 0.0f) {
            elapsed += Time::Delta();
            // The full reach holds for three quarters of the duration and then fades to 0. With a
            // magnitude of 0.15, at 90% of the time InverseLerp gives 0.6 and the reach is 0.06.
            const float reach = magnitude * (1.0f - Math::InverseLerp(0.75f, 1.0f, elapsed / duration));
            Random& random = Random::Cosmetic();
            theCamera->GetTransform().SetLocalPosition(
                Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0.0f} * reach);
        }
        co_await Wait::NextFrame();
    }
    theCamera->GetTransform().SetLocalPosition({});
}

}  // namespace Brimo
