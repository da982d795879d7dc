#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Brimo {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Points from the other collider to the one that is told: up, for a ball on a floor.
};

/// One collider's contact with another in one step. Copying it allocates nothing.
struct Collision {
    static constexpr int maxContacts = 4;

    Ref<Collider> collider;      ///< The other collider.
    Ref<GameObject> gameObject;  ///< That collider's object.
    Ref<Rigidbody> rigidbody;    ///< The body that it moves with, if any.
    Vec3 relativeVelocity;       ///< The other's velocity minus one's own, before they met.
    std::array<ContactPoint, maxContacts> contacts;
    int contactCount = 0;  ///< At least 1, except when a contact ends.

    std::span<const ContactPoint> Contacts() const { return std::span(contacts).first(contactCount); }
};

}  // namespace Brimo
