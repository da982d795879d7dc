#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/private/Shape.h"

namespace Brimo {

struct Body;
class ContactPair;

/// A collider as the world sees it: a shape, and where it sits on its body or in the scenery.
struct Fixture {
    /// Enough for a ball among a few others on a track, so that rolling allocates nothing.
    static constexpr int expectedPairs = 4;

    Fixture(Collider& collider, std::uint64_t serial) : collider(collider), serial(serial) {
        pairs.reserve(expectedPairs);
    }

    /// Measures the collider against `carrier`, or against the world for scenery. True when its size has
    /// changed, so that `Rebuild` is due.
    bool Measure(const Transform* carrier);
    void Rebuild();
    RigidPose Pose() const;

    Collider& collider;
    /// Orders contacts by something that is the same in every run.
    const std::uint64_t serial;
    Shape shape;
    Body* body = nullptr;
    btDbvtNode* leaf = nullptr;  ///< Null while it is out of the world.
    btDbvtVolume box;            ///< Where it is found while it has a leaf.
    bool isQueued = false;       ///< To be measured again.
    bool isReshaped = true;
    /// Those that it is part of, in no order.
    std::vector<ContactPair*> pairs;
    /// For a sphere: the normal of what it last pressed on, or zero when it was free.
    Vec3 support;

    RigidPose mount;      ///< Its object's pose in the carrier's unscaled space.
    RigidPose placement;  ///< Of its shape in that space: `mount` and the shape's offset together.
    glm::mat3 linear, builtLinear;
};

}  // namespace Brimo
