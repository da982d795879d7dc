#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Brimo {

class MeshRenderer;

/// A loose body that the sphere can shove about. It is put back at every level reset. It rests while its body
/// sleeps.
class PushObject : public Component {
public:
    /// How far below its start it is taken out of play.
    static constexpr float fallDistance = 500.0f;

    bool IsDead() const { return dead; }

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnLevelReset();
    void OnLevelPause(bool state);
    void Init();
    void ResetAll();
    void Die();
    void Freeze();
    void Unfreeze();
    void SetInPlay(bool inPlay);

    bool initilized = false;
    Vec3 initialPosition;
    Quat initialRotation;
    bool isFrozen = false;
    Vec3 freezedVelocity, freezedAngularVelocity;
    bool dead = false;
    Ref<Rigidbody> rigidbody;
    Ref<MeshRenderer> renderer;
    Ref<Collider> collider;
};

}  // namespace Brimo
