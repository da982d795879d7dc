#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace Brimo {

/// What collectables and keys share: they spin, fly off when collected and are back at a level reset.
class Pickup : public Component {
public:
    bool isCollected = false;

    void Collect();

protected:
    virtual Collider& Trigger() const = 0;
    virtual GameObject& VisiblePart() const = 0;
    /// Degrees a second about the visible part's forward axis.
    virtual float SpinRate() const = 0;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLevelReset();
    void Init();
    void DoAnimation();
    void StopTweens() { tweenMove.Kill(); }

    bool initilized = false;
    Vec3 initialPosition;
    Quat initialRotation;
    Tween tweenMove;
};

}  // namespace Brimo
