#pragma once

#include "engine/scene/GameObject.h"
#include "gameplay/camera/ICameraPoseProvider.h"

namespace Brimo {

class BrimoTarget;

/// The base of the development cameras, which the mouse turns.
class MousePoseProvider : public Component, public ICameraPoseProvider {
public:
    float lookSensitivityX = 10.0f;
    float lookSensitivityY = 10.0f;
    bool lockCursor = false;

    OrientedPoint GetPose() override;
    void Reset() override {}

protected:
    void OnStart() override;
    /// How far the mouse has moved in this frame, in tens of pixels.
    Vec2 GetValueFromAxis() const;
    virtual Vec3 GetPosition() = 0;
    /// Comes after `GetPosition`.
    virtual Vec3 GetForward() = 0;

    bool allowDispatch = false;  ///< Whether the mouse may turn it.
};

/// Flies with W, A, S and D, faster with Left Shift.
class FreeLookPoseProvider : public MousePoseProvider {
public:
    float normalPositionChangeSpeed = 10.0f;
    float shiftPositionChangeSpeed = 30.0f;
    Ref<Transform> intialTarget;  ///< What it faces when enabled.

private:
    void OnEnable() override;
    Vec3 GetPosition() override;
    Vec3 GetForward() override;

    // Degrees.
    float xAngle = 0.0f;
    float yAngle = 0.0f;
};

/// Circles a sphere.
class BrimoMouseOrbitPoseProvider : public MousePoseProvider {
public:
    float distance = 5.0f;
    float adjustmentFactor = 0.1f;

    /// Goes behind the target: the given one, or else the one that it has.
    void SetTarget(Ref<BrimoTarget> target);

private:
    void OnEnable() override { SetTarget(brimoTarget); }
    void OnUpdate() override;
    Vec3 GetPosition() override;
    Vec3 GetForward() override;
    /// From the target to the camera, of unit length.
    Vec3 Outwards() const;

    Ref<BrimoTarget> brimoTarget;
    // Radians of elevation and azimuth, both negated.
    float xAngle = 0.0f;
    float yAngle = 0.0f;
};

/// Circles any object.
class MouseOrbitPoseProvider : public MousePoseProvider {
public:
    Ref<Transform> target;
    float distance = 5.0f;

    /// Goes behind the target: the given one, or else the one that it has.
    void SetTarget(Ref<Transform> newTarget);

private:
    void OnWake() override;
    void OnEnable() override { SetTarget(target); }
    void OnDestroy() override;
    Vec3 GetPosition() override;
    Vec3 GetForward() override;

    Ref<Transform> internalTransform;
};

}  // namespace Brimo
