#include "engine/physics/private/Broadphase.h"

namespace Brimo {

void Broadphase::Place(Fixture& fixture, float margin) {
    const Bounds bounds = fixture.shape.BoundsAt(fixture.Pose());
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.min - margin), ToBullet(bounds.max + margin));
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
