#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Brimo::BrimoOld {

class BallBehaviour;

enum class CameraHorizontalFollowMode { normal, fix, slow };

/// The rig that carries the camera behind the ball. Each frame it picks the orbit that it wants and eases
/// towards it.
class OrbitCamera : public Component {
public:
    static constexpr const char* objectName = "Z Camera";

    struct Orbit {
        Vec3 point;
        float angleHorizontal = 0.0f;
        float angleVertical = 0.0f;
        float distance = 0.0f;
        float height = 0.0f;
    };
    enum class CustomBehaviour { none, watchspawnpoint, gateopen, ballreset, fly };

    /// Skips the easing at the next update.
    static inline constinit bool instantToTarget = false;

    Ref<Camera> camera;  ///< On a child, which the shake moves.
    Ref<Light> light;    ///< Turns with the rig.
    Ref<GameObject> target;

    Orbit wanted{.point = {}, .angleVertical = 25.0f, .distance = 50.0f, .height = 1.0f};
    Orbit current;
    bool lerpUpdate = true;
    /// Scales all easing, and rises to 1 within a second.
    float acceleration = 1.0f;
    bool lockVertical = false;
    bool lateralView = false;
    bool inAirView = false;
    bool shaking = false;
    CameraHorizontalFollowMode horizontalFollow = CameraHorizontalFollowMode::normal;
    CustomBehaviour customBehaviour = CustomBehaviour::none;

    static Ref<OrbitCamera> GetInstance();
    static float ClampAngle(float angle, float min, float max);
    static float NormalizeAngle(float angle) { return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f); }

    void Enable(bool enable) { camera->SetEnabled(enable); }
    /// Places the rig on the current orbit.
    void UpdateCamera();
    void ApplyTargetValues() { current = wanted; }
    void UpdateCurrentValues() { ApplyTargetValues(); }
    void ApplyCustomValues();
    void UpdateCurrentValuesLerped();
    void SetDefaultLerpFactors() { lerpFactor = {.height = 6.0f}; }
    /// Starts close to the ball, and pulls back.
    void SetForGameStart();

    void ResetCustomValues();
    void CustomBehaviourEndAll(float useAcceleration);
    void CustomBehaviourWatchSpawnPoint();
    void CustomBehaviourGateOpenStart(const Transform& gate);
    void CustomBehaviourGateOpenEnd();
    void CustomBehaviourOnBallResetStart();
    void CustomBehaviourOnBallResetStartDelayed(float delay);
    void CustomBehaviourOnBallResetEnd();
    void CustomBehaviourOnBallResetEndDelayed(float delay);

    void SwitchToAirView();
    void EndAirView();
    /// From the side, in slow motion. Ending it leaves the time scale where it is.
    void SwitchToLateralView();
    void EndLateralView();

    void OnCameraViewTriggerEnter(CameraHorizontalFollowMode viewType, const Transform& trigger);
    void OnCameraViewTriggerExit() { horizontalFollow = CameraHorizontalFollowMode::normal; }
    /// Ignored while one runs; a jump cuts it short.
    void Shake(float shakeDuration, float shakeMagnitude);
    Routine RenderOnce();
    void OnGameFreeze();
    void OnGameUnfreeze() { freezed = false; }

private:
    /// The share of the gap that is closed in a second.
    struct LerpFactors {
        float targetPosition = 6.0f;
        float angleHorizontal = 6.0f;  ///< 0 or less turns at a steady pace.
        float angleVertical = 6.0f;
        float distance = 6.0f;
        float height = 1.0f;
    };

    void OnStart() override;
    void OnLateUpdate() override;
    void OnBallLiftOff();
    /// Picks the point and the direction, and gives the velocity to frame.
    Vec3 Aim();
    void FrameFromBehind(Vec3 velocity, float climb);
    void FrameFromSide();
    void FrameFlight(Vec3 velocity, float climb);
    void FrameCustom();
    void EaseYaw(float deltaTime);
    void JumpToSpawnPoint(CustomBehaviour behaviour, Vec3 direction);
    Routine ShakeRoutine(float duration, float magnitude);

    Ref<BallBehaviour> ball;
    LerpFactors lerpFactor;
    Vec3 targetDirection = Dir::forward;
    bool inAirViewAscending = true;
    bool freezed = false;
    double slowMotionEnd = 0.0;  ///< Real time.

    Orbit custom;
    Ref<Transform> customTarget;
    Vec3 customTargetDirection = Dir::forward;
};

}  // namespace Brimo::BrimoOld
