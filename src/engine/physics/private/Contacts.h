#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <span>

#include "engine/physics/private/ContactPair.h"

namespace Brimo {

/// Every pair of fixtures that are near each other, and the solver that keeps them apart.
class Contacts {
public:
    Contacts();

    /// What everything that has no body belongs to.
    btRigidBody& Scenery() { return scenery; }

    /// Makes them a pair unless they are one already.
    void Add(Fixture& one, Fixture& other);
    /// Ends the pairs that `hasEnded` picks.
    template <class Predicate>
    void RemoveIf(Predicate hasEnded) {
        for (auto& pair : pairs) {
            if (hasEnded(*pair)) Recycle(pair);
        }
        std::erase(pairs, nullptr);
    }

    /// Keeps a dynamic body awake for as long as any body next to it is.
    void SpreadWakefulness();
    void BeginStep();
    /// Finds the contacts at the present poses and solves them, with the joints, on the solver bodies.
    void Solve(std::span<btTypedConstraint*> joints, float seconds);
    /// Calls the components back. They may change the world in any way.
    void Report();

private:
    struct Candidate {
        NearPoint near;
        ContactPair* pair;
        float rank;
        std::size_t order;
    };

    void Recycle(std::unique_ptr<ContactPair>& pair);
    void Collide(float seconds);
    /// Sorts the manifolds and joints into islands, which `islandStarts` and `jointStarts` delimit.
    void FormIslands(std::span<btTypedConstraint*> joints);
    /// The body that stands for the island of a dynamic body; -1 for anything else.
    int IslandOf(const btCollisionObject& object);
    void GatherCandidates(ContactPair& pair, float seconds);
    void AcceptCandidates(float seconds);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverInfo;
    btRigidBody scenery{0.0f, nullptr, nullptr};
    ContactQueue queue;

    /// Sorted by the serials of `a`, then `b`, which puts those of one sphere together.
    std::vector<std::unique_ptr<ContactPair>> pairs;
    std::vector<std::unique_ptr<ContactPair>> spare;

    // Scratch space, kept so that a step allocates nothing.
    std::vector<ContactPair*> awake;
    std::vector<NearPoint> nearPoints;
    std::vector<Candidate> candidates;
    std::vector<btPersistentManifold*> manifolds;
    // Bodies that touch, however indirectly, are solved together and apart from all others, so that each
    // island stops iterating as soon as it has settled.
    std::vector<int> islandParent;  ///< By a body's index in the solver, which is its place in the world.
    std::vector<int> islandOrdinal;
    std::vector<int> manifoldIslands, jointIslands;
    std::vector<btPersistentManifold*> islandManifolds;
    std::vector<btTypedConstraint*> islandJoints;
    std::vector<std::size_t> islandStarts, jointStarts;
};

}  // namespace Brimo
