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
    /// Ends the pairs that involve an awake body and that `hasEnded` picks.
    template <class Predicate>
    void RemoveAwakeIf(Predicate hasEnded) {
        ForEachAwake([&](ContactPair& pair) {
            if (hasEnded(pair)) Recycle(pair);
        });
    }
    /// Ends the pairs of a fixture that leaves the world.
    void RemoveAllOf(Fixture& fixture);

    /// Bodies that have woken, or whose transforms have changed, since the world last took them; they add
    /// themselves.
    std::vector<Body*> wakings;
    /// Takes in the pairs of the bodies that have woken, then hands all of `wakings` over.
    template <class Take>
    void TakeWakings(Take take) {
        TakeInWoken();
        std::ranges::for_each(wakings, take);
        wakings.clear();
        wakingsSeen = 0;
    }
    /// Forgets the pairs in which nothing is awake, once their bodies have been told of the step.
    void Tidy();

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

    using Key = std::pair<std::uint64_t, std::uint64_t>;

    /// Visits, in the order of `listed`, the pairs that involve an awake body by the time that their turn
    /// comes, as a walk over all pairs would; `visit` may end the pair.
    template <class Visit>
    void ForEachAwake(Visit visit) {
        TakeInWoken();
        visiting.assign(listed.begin(), listed.end());
        for (std::size_t i = 0; i < visiting.size(); ++i) {
            ContactPair& pair = *visiting[i];
            const Key key = pair.key;
            if (pair.IsOpen()) visit(pair);
            if (wakingsSeen == wakings.size()) continue;
            // Those that woke meanwhile have their turns still to come, if they come later.
            const std::span woken = TakeInWoken();
            Join(visiting, i + 1, {std::ranges::upper_bound(woken, key, {}, &ContactPair::key), woken.end()});
        }
        DropClosed();
    }
    /// Lists the pairs of the bodies that have woken since the last look, and returns those, in order.
    std::span<ContactPair* const> TakeInWoken();
    /// Merges `added` into `into`, both in order from `from` on.
    void Join(std::vector<ContactPair*>& into, std::size_t from, std::span<ContactPair* const> added);
    void DropClosed();
    /// Takes those that `isDone` picks off `listed`, and lets the closed ones be opened again.
    template <class Predicate>
    void Unlist(Predicate isDone);
    void Recycle(ContactPair& pair);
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

    /// Every pair made, open or not; they are recycled.
    std::vector<std::unique_ptr<ContactPair>> pool;
    std::vector<ContactPair*> spare;
    /// Closed since the last look at `listed`, which may still hold them.
    std::vector<ContactPair*> closed;
    /// Every open pair that involves an awake body, and maybe some that no longer do, sorted by key: that
    /// puts those of one sphere together, and solves them in the order of their colliders' creation.
    std::vector<ContactPair*> listed;
    std::size_t wakingsSeen = 0;  ///< Of `wakings`, those whose pairs are listed.

    // Scratch space, kept so that a step allocates nothing.
    std::vector<ContactPair*> awake;  ///< At the start of the step.
    std::vector<ContactPair*> visiting, joining, merged, ending;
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
