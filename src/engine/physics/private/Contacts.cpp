/*
 * Keeps a pool of contact pairs, picks those that take part in a step, and solves them in groups
 * of touching bodies. `Add` opens pairs and `RemoveAllOf` closes them; a step runs `BeginStep`,
 * then `Solve` for each sub-step, then `Report`. `listed` is sorted by key and `awake` is drawn
 * from it in that order, which puts the pairs of one sphere side by side and makes the order of
 * solving repeatable. A closed pair waits in `closed` until it is off `listed`, and only then
 * becomes `spare`.
 */
#include "engine/physics/private/Contacts.h"

#include <algorithm>
#include <numeric>

namespace Brimo {
namespace {

constexpr int expectedPairs = 64;
constexpr int expectedPoints = 512;
/// A point less than this far above the plane of a nearer one is part of the same surface.
constexpr float seamHeight = 0.002f;
/// Nor is an edge an obstacle while the surface need rise no more steeply than this to reach it.
constexpr float seamSlope = 0.12f;
/// Lets a face win over an edge that is only nearer through rounding.
constexpr float edgeHandicap = 0.001f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

/// Spheres come first and meshes last; of two of a kind, the older.
auto Precedence(const Fixture* fixture) {
    // False sorts before true, so a sphere gives (false, false), a box (true, false) and a mesh
    // (true, true).
    return std::tuple(!fixture->shape.IsSphere(), fixture->shape.IsMesh(), fixture->serial);
}

/// A sphere lies wholly above the plane of its nearest contact, so it cannot touch anything in or below that
/// plane. Dropping such points, whichever collider they come from, is what makes joins imperceptible.
bool Hides(const NearPoint& nearer, const NearPoint& other) {
    // Measures how far the other point rises above the nearer one's plane. At an offset of 0.1
    // units, an edge point is hidden below 0.002 + 0.012 = 0.014, but a point on a face only below
    // 0.002. One that rises by 0.01 is thus dropped as an edge and kept as a face.
    const Vec3 offset = other.point - nearer.point;
    return Math::Dot(offset, nearer.normal) <
           seamHeight + (other.isOnFace ? 0.0f : seamSlope * Math::Length(offset));
}

bool KeepAwakeBeside(Body* body, const Body* neighbour) {
    if (!body || !neighbour || !body->IsDynamic() || !neighbour->IsAwake() ||
        body->idleTime <= neighbour->idleTime)
        return false;
    body->SetIdleTime(neighbour->idleTime);
    return true;
}

}  // namespace

Contacts::Contacts() : configuration(SmallPools()), dispatcher(&configuration) {
    // Clears Bullet's default flag, which scales the distance at which contact points are given up
    // to the size of the shapes.
    dispatcher.setDispatcherFlags(0);
    solverInfo.m_numIterations = 16;
    solverInfo.m_leastSquaresResidualThreshold = 1e-10f;
    solverInfo.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    // The solver adds this to the distance of a contact, so bodies that overlap by
    // `restingOverlap` count as just touching.
    solverInfo.m_linearSlop = ContactPair::restingOverlap;
    solverInfo.m_restitutionVelocityThreshold = 1.0f;
    // Overlaps are undone by moving the bodies, never by giving them speed: that would be a hop.
    solverInfo.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    // In a sub-step the solver aims to undo half of the overlap beyond the slop, so 0.01 units
    // become 0.005.
    solverInfo.m_erp2 = 0.5f;

    // Fixtures and lists hold plain pointers to pairs, so each pair has its own allocation and
    // stays put when `pool` grows.
    for (int i = 0; i < expectedPairs; ++i)
        spare.push_back(pool.emplace_back(std::make_unique<ContactPair>(dispatcher, scenery)).get());
    for (auto* list : {&closed, &listed, &awake, &visiting, &joining, &merged, &ending})
        list->reserve(expectedPairs);
    wakings.reserve(expectedPairs);
    manifolds.reserve(expectedPairs);
    nearPoints.reserve(expectedPoints);
    candidates.reserve(expectedPoints);
}

void Contacts::Add(Fixture& one, Fixture& other) {
    const auto [a, b] = std::ranges::minmax({&one, &other}, {}, Precedence);
    // Meshes sort last, so a mesh in first place means that both are meshes, and such a pair is
    // never made.
    if (a->shape.IsMesh()) return;
    // Adding the same two fixtures again has no effect, in whichever order they are given.
    if (std::ranges::any_of(a->pairs, [&](const ContactPair* pair) { return pair->a == a && pair->b == b; }))
        return;

    if (spare.empty())
        spare.push_back(pool.emplace_back(std::make_unique<ContactPair>(dispatcher, scenery)).get());
    ContactPair& pair = *spare.back();
    spare.pop_back();
    pair.Open(*a, *b);
    a->pairs.push_back(&pair);
    b->pairs.push_back(&pair);
    pair.isListed = true;
    // Searching for the place needs a sorted list. It stays sorted because a closed pair keeps its
    // key, and is not opened with another while it is still listed.
    listed.insert(std::ranges::upper_bound(listed, pair.key, {}, &ContactPair::key), &pair);
}

void Contacts::RemoveAllOf(Fixture& fixture) {
    // Works on a copy, since `Recycle` erases from `fixture.pairs`. Sorting it makes the order of
    // the end notices repeatable.
    ending.assign(fixture.pairs.begin(), fixture.pairs.end());
    std::ranges::sort(ending, {}, &ContactPair::key);
    for (ContactPair* pair : ending) {
        if (pair->IsOpen()) Recycle(*pair);
    }
    DropClosed();
}

void Contacts::Recycle(ContactPair& pair) {
    // A body may have rested on what is now going, so it must wake to fall. A trigger holds
    // nothing up, so its bodies may sleep on.
    for (Body* body : {pair.a->body, pair.b->body}) {
        if (body && body->IsDynamic() && !pair.isTrigger) body->Wake();
    }
    // Must come before `Close`, which clears the `a` and `b` that the notice is made from.
    pair.ReportParting(queue);
    std::erase(pair.a->pairs, &pair);
    std::erase(pair.b->pairs, &pair);
    pair.Close();
    closed.push_back(&pair);
}

// Lists the pairs of bodies that have woken since the last call; `wakingsSeen` marks how far
// `wakings` has been read. The span returned shows `joining`, so it holds until the next call.
std::span<ContactPair* const> Contacts::TakeInWoken() {
    joining.clear();
    for (; wakingsSeen < wakings.size(); ++wakingsSeen) {
        const Body& body = *wakings[wakingsSeen];
        // Bodies that were merely moved are on `wakings` too, and may still be asleep.
        if (!body.IsAwake()) continue;
        for (const Fixture* fixture : body.fixtures) {
            for (ContactPair* pair : fixture->pairs) {
                // The flag admits a pair once, even if both of its bodies have woken or a body is
                // noted twice.
                if (!std::exchange(pair->isListed, true)) joining.push_back(pair);
            }
        }
    }
    std::ranges::sort(joining, {}, &ContactPair::key);
    Join(listed, 0, joining);
    return joining;
}

// Merges `added` into the part of `into` that starts at `from`, and leaves what lies before it
// alone. Both ranges must be sorted by key.
void Contacts::Join(std::vector<ContactPair*>& into, std::size_t from, std::span<ContactPair* const> added) {
    if (added.empty()) return;
    merged.clear();
    std::ranges::merge(into.begin() + static_cast<std::ptrdiff_t>(from), into.end(), added.begin(),
                       added.end(), std::back_inserter(merged), {}, &ContactPair::key, &ContactPair::key);
    into.resize(from);
    into.insert(into.end(), merged.begin(), merged.end());
}

void Contacts::DropClosed() {
    if (!closed.empty()) Unlist([](const ContactPair& pair) { return !pair.IsOpen(); });
}

void Contacts::Tidy() {
    // Comes first, so that the pairs of a body that has just woken are on the list before sleepers
    // are taken off it.
    TakeInWoken();
    Unlist([](const ContactPair& pair) { return !pair.IsOpen() || !pair.IsAwake(); });
}

template <class Predicate>
void Contacts::Unlist(Predicate isDone) {
    // `isDone` must accept closed pairs, because everything in `closed` becomes spare below. An
    // open pair that is taken off for sleeping returns through `TakeInWoken`.
    std::erase_if(listed, [&](ContactPair* pair) {
        if (!isDone(*pair)) return false;
        pair->isListed = false;
        return true;
    });
    // Only now may they be opened again, as `listed` holds them no more.
    spare.insert(spare.end(), closed.begin(), closed.end());
    closed.clear();
}

void Contacts::SpreadWakefulness() {
    // One pass may carry wakefulness over a single link of a stack, depending on the order of the
    // pairs, so passes repeat until one changes nothing.
    for (bool hasSpread = true; std::exchange(hasSpread, false);) {
        ForEachAwake([&](const ContactPair& pair) {
            if (pair.isTrigger) return;
            hasSpread |=
                KeepAwakeBeside(pair.a->body, pair.b->body) || KeepAwakeBeside(pair.b->body, pair.a->body);
        });
    }
}

void Contacts::BeginStep() {
    TakeInWoken();
    awake.clear();
    for (ContactPair* pair : listed) {
        if (!pair->IsOpen() || !pair->IsAwake()) continue;
        pair->BeginStep();
        awake.push_back(pair);
    }
}

void Contacts::Solve(std::span<btTypedConstraint*> joints, float seconds) {
    Collide(seconds);
    manifolds.clear();
    for (ContactPair* pair : awake) {
        // Cleared between its two uses: `Collide` has just compared bounces with the last
        // sub-step's support, and `EndSubStep` sets the new one.
        pair->a->support = {};
        if (btPersistentManifold* const manifold = pair->Manifold()) manifolds.push_back(manifold);
    }
    FormIslands(joints);
    solverInfo.m_timeStep = seconds;
    for (std::size_t i = 0; i + 1 < islandStarts.size(); ++i) {
        const std::span islandManifold(islandManifolds.begin() + islandStarts[i],
                                       islandManifolds.begin() + islandStarts[i + 1]);
        const std::span islandJoint(islandJoints.begin() + jointStarts[i],
                                    islandJoints.begin() + jointStarts[i + 1]);
        solver.solveGroup(nullptr, 0, islandManifold.data(), static_cast<int>(islandManifold.size()),
                          islandJoint.data(), static_cast<int>(islandJoint.size()), solverInfo, nullptr,
                          &dispatcher);
    }
    // Waits until the groups are solved, as it reads the impulses that the solver left in the
    // manifolds.
    for (ContactPair* pair : awake) pair->EndSubStep();
}

// Finds the root of a body's island, or -1 for what cannot be pushed. Bodies are known by their
// world index; the table grows on demand, with each new entry as its own root. Paths are shortened
// on the way up, which keeps later searches quick.
int Contacts::IslandOf(const btCollisionObject& object) {
    if (object.isStaticOrKinematicObject()) return -1;
    int index = object.getWorldArrayIndex();
    if (index >= std::ssize(islandParent)) {
        const int first = static_cast<int>(islandParent.size());
        islandParent.resize(static_cast<std::size_t>(index) + 1);
        std::iota(islandParent.begin() + first, islandParent.end(), first);
    }
    while (islandParent[index] != index) index = islandParent[index] = islandParent[islandParent[index]];
    return index;
}

void Contacts::FormIslands(std::span<btTypedConstraint*> joints) {
    // Nothing pushes a kinematic body or the scenery, so they join no islands.
    for (const btPersistentManifold* manifold : manifolds) {
        const int first = IslandOf(*manifold->getBody0()), second = IslandOf(*manifold->getBody1());
        if (first >= 0 && second >= 0) islandParent[std::max(first, second)] = std::min(first, second);
    }
    // Islands are numbered in the order of their first manifold, so the solve is the same in every run.
    islandOrdinal.assign(islandParent.size(), -1);
    int islandCount = 0;
    const auto ordinalOf = [&](const btCollisionObject& one, const btCollisionObject& other) {
        // What cannot be pushed gives -1, so the maximum picks the island of the side that can. If
        // neither can, the item gets a group of its own.
        const int island = std::max(IslandOf(one), IslandOf(other));
        if (island < 0) return islandCount++;
        // A joint's body may have no contacts, and looking it up has then just made `islandParent`
        // longer.
        if (island >= std::ssize(islandOrdinal)) islandOrdinal.resize(islandParent.size(), -1);
        if (islandOrdinal[island] < 0) islandOrdinal[island] = islandCount++;
        return islandOrdinal[island];
    };
    manifoldIslands.clear();
    for (const btPersistentManifold* manifold : manifolds)
        manifoldIslands.push_back(ordinalOf(*manifold->getBody0(), *manifold->getBody1()));
    jointIslands.clear();
    for (const btTypedConstraint* joint : joints)
        jointIslands.push_back(ordinalOf(joint->getRigidBodyA(), joint->getRigidBodyB()));

    // A counting sort that keeps the order within an island. For islands 0, 1, 0 the starts are 0,
    // 2, 3; placing the items moves them on to 2, 3, 3, and the shift restores 0, 2, 3. Island i
    // then spans from `starts[i]` to `starts[i + 1]`.
    const auto group = [islandCount](const auto& items, const std::vector<int>& islands, auto& grouped,
                                     std::vector<std::size_t>& starts) {
        starts.assign(static_cast<std::size_t>(islandCount) + 1, 0);
        for (const int island : islands) ++starts[static_cast<std::size_t>(island) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        grouped.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) grouped[starts[islands[i]]++] = items[i];
        std::shift_right(starts.begin(), starts.end(), 1);
        starts.front() = 0;
    };
    group(manifolds, manifoldIslands, islandManifolds, islandStarts);
    group(joints, jointIslands, islandJoints, jointStarts);
    // Contacts may differ in the next sub-step, so its islands are built from nothing.
    islandParent.clear();
}

void Contacts::Collide(float seconds) {
    for (std::size_t i = 0; i < awake.size(); ++i) {
        ContactPair& pair = *awake[i];
        pair.BeginSubStep();
        pair.a->shape.IsSphere() ? GatherCandidates(pair, seconds) : pair.CollideShapes();
        // The pairs of one sphere follow each other, so its candidates are judged together once
        // the last pair has added its own. That lets a point on one collider hide a point on
        // another. After a pair without a sphere there are none to judge.
        if (i + 1 == awake.size() || awake[i + 1]->a != pair.a) AcceptCandidates(seconds);
    }
}

void Contacts::GatherCandidates(ContactPair& pair, float seconds) {
    nearPoints.clear();
    // A trigger searches with no reach, so any point found means that the sphere is in it.
    pair.b->shape.FindNearPoints(pair.b->Pose(), pair.a->Pose().position, pair.a->shape.SphereRadius(),
                                 pair.isTrigger ? 0.0f : pair.Reach(seconds), nearPoints, &pair.nearby);
    if (pair.isTrigger) {
        if (!nearPoints.empty()) pair.MarkOverlap();
        return;
    }
    // An edge at 0.0100 ranks as 0.0110, behind a face at 0.0105.
    for (const NearPoint& near : nearPoints)
        candidates.push_back(
            {near, &pair, near.distance + (near.isOnFace ? 0.0f : edgeHandicap), candidates.size()});
}

void Contacts::AcceptCandidates(float seconds) {
    // The sort is not stable, so `order` settles equal ranks the same way in every run.
    std::ranges::sort(candidates, {}, [](const Candidate& c) { return std::pair(c.rank, c.order); });
    auto acceptedEnd = candidates.begin();
    for (const Candidate& candidate : candidates) {
        // Compares with accepted points alone, so a hidden point hides nothing. These are packed
        // at the front of the same vector, and never overtake the candidate being read.
        const bool isHidden = std::any_of(candidates.begin(), acceptedEnd, [&](const Candidate& nearer) {
            return Hides(nearer.near, candidate.near);
        });
        if (isHidden) continue;
        candidate.pair->AddSphereContact(candidate.near, seconds);
        *acceptedEnd++ = candidate;
    }
    candidates.clear();
}

void Contacts::Report() {
    // Sleepers stay as they are, and are not told so in every step. A pair that did not take part in the
    // step has not changed.
    for (ContactPair* pair : awake) {
        // A pair that fell asleep in this step still tells its begin or end. One that has closed
        // since told its parting when it was recycled.
        if (pair->IsOpen() && (pair->IsAwake() || pair->HasChanged())) pair->Report(queue);
    }
    // Runs after the loop, because callbacks may add or remove fixtures and so change the pairs.
    queue.Deliver();
}

}  // namespace Brimo
