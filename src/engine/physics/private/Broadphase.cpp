#include "engine/physics/private/Broadphase.h"

#include <LinearMath/btAabbUtil2.h>

namespace Brimo {
namespace {

/// In units. A body's leaf reaches this far beyond its box when it is placed anew.
constexpr float roomToMove = 0.25f;

/// The trees compare the volumes of boxes, and corrupt themselves over one that is infinite or no number.
btVector3 WithinReach(Vec3 corner) {
    constexpr float reach = 1e9f;
    for (int axis = 0; axis < 3; ++axis) {
        // What is no number goes to -reach, as with `fmin(fmax(x, -reach), reach)`, but without calls.
        corner[axis] = corner[axis] > -reach ? std::min(corner[axis], reach) : -reach;
    }
    return ToBullet(corner);
}

}  // namespace

void Broadphase::Place(Fixture& fixture, float margin) {
    const Bounds bounds = fixture.shape.BoundsAt(fixture.Pose());
    fixture.box = btDbvtVolume::FromMM(WithinReach(bounds.min - margin), WithinReach(bounds.max + margin));
    // Scenery's leaves are its boxes, so that its tree grows as it always has.
    if (fixture.body && fixture.leaf && fixture.leaf->volume.Contain(fixture.box)) return;
    btDbvtVolume volume = fixture.box;
    if (fixture.body) volume.Expand(btVector3(roomToMove, roomToMove, roomToMove));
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

Broadphase::Segment::Segment(const btVector3& from, const btVector3& to) : from(from), to(to) {
    const btVector3 direction = (to - from).normalized();
    for (int axis = 0; axis < 3; ++axis) {
        inverseDirection[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
        signs[axis] = inverseDirection[axis] < 0.0f;
    }
    length = direction.dot(to - from);
}

bool Broadphase::Segment::Crosses(const btDbvtVolume& box) const {
    const btVector3 bounds[2] = {box.Mins(), box.Maxs()};
    float entry = 1.0f;
    return btRayAabb2(from, inverseDirection, signs, bounds, entry, 0.0f, length);
}

}  // namespace Brimo
