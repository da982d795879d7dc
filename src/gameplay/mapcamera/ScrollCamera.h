#pragma once

#include "gameplay/mapcamera/PointerTrail.h"
#include "gameplay/mapcamera/ProjectionPlane.h"

namespace Brimo {

/// Slides the camera on its object along the level map: it follows a drag, coasts, and springs back from
/// beyond its limits. Only its x changes.
class ScrollCamera : public Component {
public:
    enum class MoveType { none, velocity, target };

    /// A drag has gone far enough to be no click.
    static inline Event<> OnDragStarted;
    /// Follows each `OnDragStarted` once.
    static inline Event<> OnDragFinished;

    float lerpFactor = 6.0f;  ///< Share of the way to a target that it goes in a second.
    float lerpStopTreshold = 0.001f;
    float scrollFactor = 1.0f;
    float inertiaAcceleration = 0.9f;  ///< Share of its speed that it keeps each 1/60 s.
    float inertiaStopTreshold = 0.1f;
    float inertialSwitchThreshold = 10.0f;  ///< Slower than this, it turns back from beyond a limit.
    float springLengthX = 30.0f;            ///< How far beyond a limit it can be pulled.
    float dragStartTreshold = 1.0f;         ///< A squared distance.
    /// Stands in the map's plane. Unset, the map lies at z = 0.
    Ref<Transform> targetPlaneReference;

    /// Also brings the camera inside them.
    void SetLimits(float newMinX, float newMaxX);
    void GoTo(float x, bool instant);
    Vec3 GetPosition() const { return GetTransform().GetPosition(); }
    /// Switching it off ends a drag.
    void SetInteractable(bool value);

    void DragBegin(Vec2 screenPoint);
    void DragContinue(Vec2 screenPoint);
    void DragEnd();

    /// What it sees of the plane z = 0.
    float GetViewWidthOnTargetPlane() const { return ViewSize().x; }
    float GetViewHeightOnTargetPlane() const { return ViewSize().y; }

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void ChooseMove();
    void MoveToTarget();
    void Coast();
    /// How fast the pointer pulled the map along x when it was let go, in units a second.
    float FlingSpeed() const;
    /// How far it is outside its limits.
    float Overshoot() const;
    Vec2 ViewSize() const;

    Ref<Camera> camera;
    ProjectionPlane targetPlane;
    float minX = 0.0f;
    float maxX = 120.0f;
    bool interactable = false;

    MoveType moveType = MoveType::none;
    float targetX = 0.0f;
    float velocityX = 0.0f;
    /// The speed was measured from the finger in this frame.
    bool isSpeedOfFinger = false;

    bool haveInput = false;
    bool dragStartFired = false;
    Vec3 dragBeginPosition;
    Vec2 prevInputPoint;
    double previousTime = 0.0;
    /// In unscaled time.
    PointerTrail trail;
};

}  // namespace Brimo
