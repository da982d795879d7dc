#pragma once

#include "gameplay/visual/VisualSphereBaseController.h"

namespace Brimo {

class BrimoTarget;
class FinishAnimator;
struct OrientedPoint;

/// Makes a view follow a sphere: it faces the way the sphere rolls, leans with the ground and spins its tire.
class VisualSphereGameController : public VisualSphereBaseController {
public:
    void SetView(VisualSphereView& value) override;
    void Hide() override;
    void SetBrimoTarget(Ref<BrimoTarget> target) { brimoTarget = target; }
    /// Skips the easing, after a respawn.
    void Sync();

    void StartFinishAnimation(const OrientedPoint& finishPoint);
    void StopAnimations();

protected:
    /// The work of one physics step.
    virtual void UpdateBrimo();
    /// Degrees that the tire turns in a step. Slower than true, so that its pattern stays readable.
    float SpinPerStep() const;

    Ref<BrimoTarget> brimoTarget;

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    Quat GroundAlignedRotation() const;

    Vec3 lookDirection = Dir::forward;
    Ref<FinishAnimator> finishAnimator;
};

/// Also turns the ring inside the Fireball's tire, against the tire.
class VisualSphereFireballGameController : public VisualSphereGameController {
public:
    void SetView(VisualSphereView& value) override;

private:
    void UpdateBrimo() override;

    Ref<Transform> spinPart, spinPartGhost;
};

}  // namespace Brimo
