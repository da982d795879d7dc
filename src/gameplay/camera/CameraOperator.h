#pragma once

#include "foundation/Singleton.h"
#include "gameplay/camera/CameraMode.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class BrimoMouseOrbitPoseProvider;
class BrimoTarget;
class Camera;
class FreeLookPoseProvider;
class GameCameraPoseProvider;
class GameFinishCameraPoseProvider;
class ICameraPoseProvider;

/// The game camera's rig. One of the pose providers on its object places it; the camera is its child, and
/// shakes against it.
class CameraOperator : public Singleton<CameraOperator> {
public:
    using Mode = CameraMode;

    Ref<Camera> theCamera;

    void Init();
    /// An inactive rig stays where it is.
    void SetActive(bool active) { isActive = active; }
    void SetBrimoTarget(Ref<BrimoTarget> brimoTarget);

    Mode CurrentMode() const { return currentMode; }
    void ChangeMode(Mode mode);
    /// For development: from the chase camera to free look, to orbit, and back.
    void ChangeMode();
    /// The chase camera jumps behind the pose, a little farther back than usual, and eases in.
    void Reset(const OrientedPoint& positionAndOrientation);

    /// Ignored while it shakes already.
    void Shake(float shakeDuration, float shakeMagnitude);
    void StopShake();

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDisable() override { StopShake(); }
    Ref<ICameraPoseProvider> ProviderFor(Mode mode) const;
    Routine ShakeRoutine(float duration, float magnitude);

    Ref<ICameraPoseProvider> poseProvider;
    Ref<GameCameraPoseProvider> gameCameraPoseProvider;
    Ref<GameFinishCameraPoseProvider> gameFinishCameraPoseProvider;
    Ref<FreeLookPoseProvider> freeLookPoseProvider;
    Ref<BrimoMouseOrbitPoseProvider> brimoMouseOrbitPoseProvider;
    Mode currentMode = Mode::game;
    bool isActive = true;
    RoutineRef shakeRoutine;
};

}  // namespace Brimo
