#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/CustomComponent.h"
#include "gameplay/objects/SoundEmitter.h"

namespace Brimo {

/// Throws the sphere, or an obstacle, along its forward axis.
class Trampoline : public CustomComponent {
public:
    Ref<Collider> triggerCollider;
    Ref<GameObject> trampoline;  ///< The pad that jumps.
    Ref<SoundEmitter> soundEmitter;
    float force = 10.0f;  ///< The speed that it gives.

    void SetForce(float newForce) { force = newForce; }
    /// Replaces the body's speed along the forward axis, and keeps the rest.
    void Bounce(const Ref<Rigidbody>& body);
    void DoAnimation();
    void StopAnimation() { animationSeq.Kill(); }

    void DescribeFields(Fields& fields) override;

private:
    std::optional<float> trampolineInitialY;
    Tween animationSeq;
};

/// On the trampoline's trigger: passes on the bodies that enter.
class TrampolineTrigger : public CustomComponent {
public:
    Ref<Trampoline> target;

    void DescribeFields(Fields& fields) override;

private:
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Brimo
