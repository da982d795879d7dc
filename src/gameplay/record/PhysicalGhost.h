#pragma once

#include "gameplay/sphere/AirTracker.h"

namespace Brimo {

class Rigidbody;

/// A body that is led along a record, so that the level reacts to a ghost as it did to the player.
class PhysicalGhost : public Component {
public:
    static inline Event<Collider&> OnCheckpointTriggerEnter;
    static inline Event<Collider&> OnSpawnpointTriggerEnter;
    static inline Event<const Collision&, Rigidbody&> OnSphereCollision;
    static inline Event<> OnGhostRespawned;

    static PhysicalGhost& Create(BrimoTarget& target, const std::string& name);

    /// The record jumps to a spawnpoint.
    void Respawned();

private:
    void OnFixedUpdate() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerBegin(Collider& other) override;

    Ref<BrimoTarget> brimoTarget;
    Ref<Rigidbody> rigidBody;
    AirTracker air;
    bool ignoreNextCollision = false;
};

}  // namespace Brimo
