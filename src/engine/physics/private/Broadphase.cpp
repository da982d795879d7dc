#include "engine/physics/private/Broadphase.h"

namespace Brimo {
namespace {

/// The trees compare the volumes of boxes, and corrupt themselves over one that is infinite or no number.
btVector3 WithinReach(Vec3 corner) {
    constexpr float reach = 1e9f;
    for (int axis = 0; axis < 3; ++axis) corner[axis] = std::fmin(std::fmax(corner[axis], -reach), reach);
    return ToBullet(corner);
}

}  // namespace

void Broadphase::Place(Fixture& fixture, float margin) {
    const Bounds bounds = fixture.shape.BoundsAt(fixture.Pose());
    btDbvtVolume volume =
        btDbvtVolume::FromMM(WithinReach(bounds.min - margin), WithinReach(bounds.max + margin));
    if (fixture.leaf) return TreeOf(fixture).update(fixture.leaf, volume);
    fixture.leaf = TreeOf(fixture).insert(volume, &fixture);
    if (!fixture.body) ++addedSinceBalance;
}

void Broadphase::Remove(Fixture& fixture) {
    if (fixture.leaf) TreeOf(fixture).remove(std::exchange(fixture.leaf, nullptr));
}

void Broadphase::Balance() {
    // The pieces of a track arrive in order, which would make a list of the tree.
    constexpr int fewLeaves = 8;
    if (addedSinceBalance < fewLeaves + scenery.m_leaves / 2) return;
    addedSinceBalance = 0;
    scenery.optimizeTopDown(fewLeaves);
}

}  // namespace Brimo
