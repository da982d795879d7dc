#pragma once

#include "engine/physics/private/Body.h"
#include "engine/physics/private/ContactQueue.h"
#include "engine/physics/private/Fixture.h"

namespace Brimo {

/// Two fixtures near enough to touch within a step. A sphere, if there is one, is `a`; a mesh is `b`.
class ContactPair {
public:
    /// A gap or an overlap smaller than this is exact contact.
    static constexpr float slop = 0.0005f;
    /// Shapes that have met stay in contact until they are this far apart.
    static constexpr float contactOffset = 0.02f;
    /// The overlap that the solver leaves, so that resting boxes keep their contact points.
    static constexpr float restingOverlap = 0.002f;

    ContactPair(btCollisionDispatcher& dispatcher, btRigidBody& scenery)
        : dispatcher(dispatcher), scenery(scenery) {
        nearby.triangles.reserve(expectedNearbyTriangles);
    }
    ContactPair(const ContactPair&) = delete;
    ~ContactPair() { Close(); }

    /// Pairs are recycled: one lives from `Open` to `Close`.
    void Open(Fixture& first, Fixture& second);
    void Close();

    bool IsOpen() const { return a != nullptr; }
    bool IsAwake() const;
    /// How far apart the shapes may be, and still meet within that time.
    float Reach(float seconds) const;

    void BeginStep();
    void BeginSubStep();
    /// Gives the solver a point near the sphere. It may close the gap in that time, but no more.
    void AddSphereContact(const NearPoint& near, float seconds);
    /// Finds the contacts of a pair without a sphere.
    void CollideShapes();
    void MarkOverlap() { isTouching = true; }
    /// Null when there is nothing to solve.
    btPersistentManifold* Manifold() const;
    /// Notes where the shapes touched, once the solver has run.
    void EndSubStep();
    /// Whether it has begun or ended touching since the last report.
    bool HasChanged() const { return isTouching != wasTouching; }
    /// Tells both sides how things stand compared with the step before.
    void Report(ContactQueue& queue);
    void ReportParting(ContactQueue& queue);

    Fixture* a = nullptr;  ///< Null while it is closed.
    Fixture* b = nullptr;
    /// The serials of `a` and `b`, which order the pairs; kept when it closes.
    std::pair<std::uint64_t, std::uint64_t> key;
    bool isTrigger = false;
    /// On the list of pairs that involve an awake body.
    bool isListed = false;
    /// Enough for a ball on a track, so that rolling allocates nothing.
    static constexpr int expectedNearbyTriangles = 64;
    /// Of `b`, when it is a mesh, round the sphere `a`.
    NearbyTriangles nearby;

private:
    btRigidBody& SolverBodyOf(const Fixture& fixture) const {
        return fixture.body ? fixture.body->solverBody : scenery;
    }
    float FrictionAt(Vec3 point, Vec3 normal) const;
    float Bounciness() const;
    /// Of `a`'s centre against `b`'s surface.
    Vec3 ClosingVelocity(Vec3 point) const;
    bool OnlyGrazes(const NearPoint& near) const;
    void Tell(ContactQueue& queue, ContactQueue::Kind kind, bool toA) const;

    btCollisionDispatcher& dispatcher;
    btRigidBody& scenery;
    btCollisionAlgorithm* algorithm = nullptr;
    btManifoldArray algorithmManifolds;
    btPersistentManifold sphereManifold;
    btPersistentManifold* manifold = nullptr;

    bool isTouching = false;
    bool wasTouching = false;
    /// The solver slowed the sphere so that it arrives just at the surface. The impact is told with the
    /// next sub-step, which completes it, and with the velocity from before.
    bool isArriving = false;
    Collision seenByA;
};

}  // namespace Brimo
