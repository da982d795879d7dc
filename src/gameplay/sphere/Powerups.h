#pragma once

#include "engine/physics/Collider.h"

namespace Brimo {

class PhysicalSphere;

/// Changes the sphere that it is added to for a while, then removes itself.
class PowerupBehaviour : public Component {
public:
    /// Must come before its first frame. Seconds.
    void Init(float duration);

protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    float remainingTime = 0.0f;
    bool inited = false;
};

/// Holds the sphere to whatever ground it touches, or touched a moment ago.
class MagnetPowerup : public PowerupBehaviour {
public:
    float magnetForce = 100.0f;
    float raycastRange = 0.75f;

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    void OnActivate() override {}
    void OnDeactivate() override {}
    void PullTowardsContacts();
    void PullTowardsLostGround();
    /// Without the part that would speed the sphere up or slow it down.
    Vec3 AcrossMotion(Vec3 force) const;

    Ref<Rigidbody> rigidBody;
    Ref<PhysicalSphere> physicalSphereBehaviour;
    std::vector<Vec3> previousHitPoints;
    std::vector<Collision> cachedCollisions;
};

class BouncePowerup : public PowerupBehaviour {
public:
    float bounciness = 1.0f;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    std::shared_ptr<PhysicMaterial> physicsMaterial;
    float oldBounceValue = 0.0f;
};

}  // namespace Brimo
