#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/private/Fixture.h"

namespace Brimo {

/// Finds fixtures by the boxes round them. Scenery has a tree of its own, which a step only reads.
///
/// A body's leaf in the tree is larger than its box, so that the tree changes only once the box leaves it;
/// what a search finds is still decided by the boxes alone.
class Broadphase {
public:
    /// Enters a fixture, or updates its box, widened by `margin`. Remove it before it changes bodies.
    void Place(Fixture& fixture, float margin);
    void Remove(Fixture& fixture);
    /// Evens out the scenery's tree if much has been added to it.
    void Balance();

    static bool Overlap(const Fixture& one, const Fixture& other) { return Intersect(one.box, other.box); }

    /// Those whose boxes overlap `volume`.
    template <class Visit>
    void ForEachIn(const btDbvtVolume& volume, Visit visit) {
        const auto overlapping = [&](Fixture& fixture) {
            if (Intersect(fixture.box, volume)) visit(fixture);
        };
        Visitor visitor(overlapping);
        for (const btDbvt* tree : {&scenery, &movers})
            tree->collideTVNoStackAlloc(tree->m_root, volume, stack, visitor);
    }

    /// Those whose boxes the segment crosses.
    template <class Visit>
    void ForEachAlong(Vec3 from, Vec3 to, Visit visit) {
        const Segment segment(ToBullet(from), ToBullet(to));
        const auto crossed = [&](Fixture& fixture) {
            if (segment.Crosses(fixture.box)) visit(fixture);
        };
        Visitor visitor(crossed);
        for (const btDbvt* tree : {&scenery, &movers})
            btDbvt::rayTest(tree->m_root, segment.from, segment.to, visitor);
    }

private:
    template <class Visit>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<Fixture*>(leaf->data)); }

        Visit& visit;
    };

    /// Tests a box as the tree tests its nodes against a ray.
    struct Segment {
        Segment(const btVector3& from, const btVector3& to);
        bool Crosses(const btDbvtVolume& box) const;

        btVector3 from, to;
        btVector3 inverseDirection;
        unsigned signs[3];
        float length;
    };

    btDbvt& TreeOf(const Fixture& fixture) { return fixture.body ? movers : scenery; }

    btDbvt scenery, movers;
    btNodeStack stack;
    int addedSinceBalance = 0;
};

}  // namespace Brimo
