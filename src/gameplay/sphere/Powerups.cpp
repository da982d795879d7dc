/*
 * Runs timed effects on the sphere's own object. `Init` must come before `OnStart`, which throws
 * otherwise; `OnUpdate` then counts the time down, undoes the effect and destroys the component.
 * The magnet adds its forces in physics steps from the ground contacts that `PhysicalSphere`
 * gathers, while the bounce changes a material once and puts the value back at the end.
 */
#include "gameplay/sphere/Powerups.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Layers.h"
#include "gameplay/sphere/PhysicalSphere.h"

namespace Brimo {

void PowerupBehaviour::Init(float duration) {
    remainingTime = duration;
    inited = true;
}

void PowerupBehaviour::OnStart() {
    if (!inited) throw std::logic_error("Please call Init first");
    OnActivate();
}

void PowerupBehaviour::OnUpdate() {
    remainingTime -= Time::Delta();
    if (remainingTime >= 0.0f) return;
    OnDeactivate();
    Scene::Destroy(this);
}

void MagnetPowerup::OnWake() {
    rigidBody = GetComponent<Rigidbody>();
    physicalSphereBehaviour = GetComponent<PhysicalSphere>();
}

void MagnetPowerup::OnFixedUpdate() {
    if (magnetForce <= 0.0f) return;
    physicalSphereBehaviour->GetActiveCollisions().GetCollisionsWithLayerMask(Layers::Ground,
                                                                              cachedCollisions);
    if (cachedCollisions.empty()) {
        PullTowardsLostGround();
    } else {
        PullTowardsContacts();
    }
}

void MagnetPowerup::PullTowardsContacts() {
    const bool isMoving = Math::SqrLength(rigidBody->GetVelocity()) > 1.0f;
    // Cleared only in a step with contact, so the points of the last touch outlive the loss of the
    // ground.
    previousHitPoints.clear();
    for (const Collision& collision : cachedCollisions) {
        for (const ContactPoint& contact : collision.Contacts()) {
            previousHitPoints.push_back(contact.point);
            const Vec3 pull = Math::Normalized(contact.point - rigidBody->GetPosition()) * magnetForce;
            // Each contact adds its own force, so two contacts on one side pull about twice as
            // hard.
            rigidBody->AddForce(isMoving ? AcrossMotion(pull) : pull);
        }
    }
}

void MagnetPowerup::PullTowardsLostGround() {
    const Vec3 position = rigidBody->GetPosition();
    for (const Vec3& point : previousHitPoints) {
        // The ray checks that ground is still within `raycastRange` of the old point's direction.
        // Without a hit there is no pull.
        if (const auto hit = Physics::Raycast(position, point - position, raycastRange, Layers::Ground))
            rigidBody->AddForce(AcrossMotion(-hit->normal * magnetForce));
    }
}

Vec3 MagnetPowerup::AcrossMotion(Vec3 force) const {
    // With a velocity of (3, 0, 0), a force of (10, -100, 0) becomes (0, -100, 0).
    return force - Math::Project(force, rigidBody->GetVelocity());
}

void BouncePowerup::OnActivate() {
    // A copy, so that nothing else that shares the material bounces too.
    std::shared_ptr<PhysicMaterial>& material = GetComponent<Collider>()->material;
    material = material ? std::make_shared<PhysicMaterial>(*material) : std::make_shared<PhysicMaterial>();
    physicsMaterial = material;
    oldBounceValue = std::exchange(physicsMaterial->bounciness, bounciness);
}

void BouncePowerup::OnDeactivate() {
    if (physicsMaterial) physicsMaterial->bounciness = oldBounceValue;
}

}  // namespace Brimo
