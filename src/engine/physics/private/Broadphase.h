#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/private/Fixture.h"

namespace Brimo {

/// Finds fixtures by the boxes round them. Scenery has a tree of its own, which a step only reads.
class Broadphase {
public:
    /// Enters a fixture, or updates its box, widened by `margin`. Remove it before it changes bodies.
    void Place(Fixture& fixture, float margin);
    void Remove(Fixture& fixture);
    /// Evens out the scenery's tree if much has been added to it.
    void Balance();

    static bool Overlap(const Fixture& one, const Fixture& other) {
        return Intersect(one.leaf->volume, other.leaf->volume);
    }

    template <class Visit>
    void ForEachIn(const btDbvtVolume& volume, Visit visit) {
        Visitor visitor(visit);
        for (const btDbvt* tree : {&scenery, &movers})
            tree->collideTVNoStackAlloc(tree->m_root, volume, stack, visitor);
    }

    template <class Visit>
    void ForEachAlong(Vec3 from, Vec3 to, Visit visit) {
        Visitor visitor(visit);
        for (const btDbvt* tree : {&scenery, &movers})
            btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), visitor);
    }

private:
    template <class Visit>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<Fixture*>(leaf->data)); }

        Visit& visit;
    };

    btDbvt& TreeOf(const Fixture& fixture) { return fixture.body ? movers : scenery; }

    btDbvt scenery, movers;
    btNodeStack stack;
    int addedSinceBalance = 0;
};

}  // namespace Brimo
