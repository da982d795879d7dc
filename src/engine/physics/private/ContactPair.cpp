/*
 * Turns the nearness of two fixtures into contact points for Bullet's solver, and the solver's
 * impulses into begin, stay and end notices. In a sub-step `BeginSubStep` empties the sphere
 * manifold, then `AddSphereContact` fills it or `CollideShapes` switches to the manifold of a
 * Bullet algorithm; `Manifold` offers the result to the solver and `EndSubStep` reads it back.
 * `isTouching` gathers over the sub-steps from `BeginStep` on, until `Report` compares it with
 * `wasTouching`. What is known of the contact is kept as seen from `a`, and `Tell` turns it round
 * for `b`.
 */
#include "engine/physics/private/ContactPair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace Brimo {
namespace {

/// Slower impacts do not bounce. In units a second, as are the next two.
constexpr float bounceSpeed = 2.0f;
constexpr float slidingSpeed = 0.5f;
constexpr float grazingSpeed = 0.4f;
/// An edge that reaches less deep than this into a shape's way is no obstacle.
constexpr float grazingDepth = 0.004f;
/// A surface this much like the one that a sphere rolls on is more of the same, and no wall to bounce off.
constexpr float sameSurfaceCosine = 0.9f;

const PhysicMaterial& MaterialOf(const Fixture& fixture) {
    static const PhysicMaterial standard;
    return fixture.collider.material ? *fixture.collider.material : standard;
}

// A rule that is none of the three named gives the mean: 0.2 and 0.6 make 0.4.
float Combine(float first, float second, PhysicCombine rule) {
    switch (rule) {
        case PhysicCombine::Minimum: return std::min(first, second);
        case PhysicCombine::Multiply: return first * second;
        case PhysicCombine::Maximum: return std::max(first, second);
        default: return (first + second) * 0.5f;
    }
}

Vec3 VelocityOf(const Fixture& fixture) {
    return fixture.body ? fixture.body->velocity : Vec3();
}

Vec3 VelocityAt(const Fixture& fixture, Vec3 point) {
    return fixture.body ? fixture.body->VelocityAt(point) : Vec3();
}

Ref<Rigidbody> RigidbodyOf(const Fixture& fixture) {
    return fixture.body ? &fixture.body->owner : nullptr;
}

/// Leaves out the shallow edge-on-edge contacts that would trip a box where two triangles meet.
class SeamlessResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    // The distance is negative for an overlap, so a contact deeper than 0.008 units is kept even
    // on an edge. A shallower one, or one across a gap, is dropped when its normal marks it as a
    // seam.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        if (distance < -2.0f * grazingDepth || !IsSeam(normal))
            btManifoldResult::addContactPoint(normal, point, distance);
    }

private:
    bool IsSeam(const btVector3& normal) const {
        constexpr float faceCosine = 0.999f;
        if (m_body0Wrap->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
            m_body1Wrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
            return false;
        btVector3 face;
        static_cast<const btTriangleShape*>(m_body1Wrap->getCollisionShape())->calcNormal(face);
        // A vector times a rotation matrix is turned by its inverse, which takes the world normal
        // into the shape's own axes. A seam's normal is more than about 2.6 degrees (cosine 0.999)
        // off both the triangle's normal and each axis of the box.
        const btVector3 onBox = (normal * m_body0Wrap->getWorldTransform().getBasis()).absolute();
        return std::abs(face.dot(normal * m_body1Wrap->getWorldTransform().getBasis())) < faceCosine &&
               onBox[onBox.maxAxis()] < faceCosine;
    }
};

}  // namespace

// A recycled pair still holds the state of its last use, so whatever the next step reads is reset
// here. `algorithm` is already null, as `Close` has freed it.
void ContactPair::Open(Fixture& first, Fixture& second) {
    a = &first;
    b = &second;
    key = {a->serial, b->serial};
    isTrigger = a->collider.isTrigger || b->collider.isTrigger;
    isTouching = wasTouching = isArriving = false;
    seenByA = {};
    nearby.build = 0;
    sphereManifold.setBodies(&SolverBodyOf(*a), &SolverBodyOf(*b));
    // Bullet's solver skips points farther apart than this threshold. A sphere's points may still
    // have a gap to close, so none may be skipped.
    sphereManifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
}

// Does no harm to a pair that is closed already, which the destructor relies on. `manifold` is
// cleared because it may belong to the algorithm that is freed here.
void ContactPair::Close() {
    a = b = nullptr;
    manifold = nullptr;
    if (!algorithm) return;
    // The algorithm was built in memory that the dispatcher handed out, so it is destroyed by hand
    // before that memory goes back.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(std::exchange(algorithm, nullptr));
}

bool ContactPair::IsAwake() const {
    return (a->body && a->body->IsAwake()) || (b->body && b->body->IsAwake());
}

float ContactPair::Reach(float seconds) const {
    const auto speedOf = [](const Fixture& fixture) {
        return fixture.body ? fixture.body->SurfaceSpeed() : 0.0f;
    };
    // Surfaces that move at 3 and 1 units a second can close 0.08 units in 0.02 seconds, which
    // gives a reach of 0.1.
    return contactOffset + (speedOf(*a) + speedOf(*b)) * seconds;
}

void ContactPair::BeginStep() {
    // Read before the solver changes the velocities. If a first impact is still pending from the
    // last step, the older value stays, because the solver has already slowed the sphere.
    if (!isArriving || wasTouching) seenByA.relativeVelocity = VelocityOf(*b) - VelocityOf(*a);
    isTouching = false;
}

void ContactPair::BeginSubStep() {
    sphereManifold.setNumContacts(0);
    // `EndSubStep` reads through `manifold` without a test for null, so a pair for which no
    // algorithm manifold turns up must be left with this empty one.
    manifold = &sphereManifold;
}

// Slip is the relative velocity of the two surfaces along the contact plane; above `slidingSpeed`
// the dynamic coefficients apply. Where the materials ask for different rules, the greater
// enumerator wins.
float ContactPair::FrictionAt(Vec3 point, Vec3 normal) const {
    const PhysicMaterial &first = MaterialOf(*a), &second = MaterialOf(*b);
    const Vec3 slip = Math::ProjectOnPlane(VelocityAt(*a, point) - VelocityAt(*b, point), normal);
    const auto friction = Math::Length(slip) > slidingSpeed ? &PhysicMaterial::dynamicFriction
                                                            : &PhysicMaterial::staticFriction;
    return Combine(first.*friction, second.*friction,
                   std::max(first.frictionCombine, second.frictionCombine));
}

float ContactPair::Bounciness() const {
    const PhysicMaterial &first = MaterialOf(*a), &second = MaterialOf(*b);
    return Combine(first.bounciness, second.bounciness, std::max(first.bounceCombine, second.bounceCombine));
}

Vec3 ContactPair::ClosingVelocity(Vec3 point) const {
    // The spin of `a` is left out, since turning about its centre brings a sphere no nearer to
    // anything.
    return VelocityOf(*a) - VelocityAt(*b, point);
}

bool ContactPair::OnlyGrazes(const NearPoint& near) const {
    const Vec3 velocity = ClosingVelocity(near.point);
    const float approach = -Math::Dot(velocity, near.normal);
    if (near.isOnFace || approach < grazingSpeed) return false;
    const float radius = a->shape.SphereRadius();
    const float sine = std::sqrt(std::max(1.0f - approach * approach / Math::SqrLength(velocity), 0.0f));
    // `radius + near.distance` is how far the centre is from the point, and times the sine it is
    // how far from the point the centre's straight path passes. With radius 0.5, distance 0.1 and
    // sine 0.9 that is 0.54, more than 0.496, so the point is no obstacle. With sine 0.8 it is
    // 0.48, and the point counts.
    return (radius + near.distance) * sine > radius - grazingDepth;
}

void ContactPair::AddSphereContact(const NearPoint& near, float seconds) {
    // Points arrive nearest first, so those turned away by a full manifold are the farthest.
    if (sphereManifold.getNumContacts() == MANIFOLD_CACHE_SIZE) return;
    if (OnlyGrazes(near)) return;
    const float approach = -Math::Dot(ClosingVelocity(near.point), near.normal);
    // To bounce, the sphere must be fast enough, reach the point within this time, and meet
    // something unlike the surface that bore it in the last sub-step. A zero `support` gives a
    // cosine of 0, so a sphere in the air may bounce off anything.
    const bool bounces = Bounciness() > 0.0f && approach > bounceSpeed &&
                         near.distance < approach * seconds &&
                         Math::Dot(near.normal, a->support) < sameSurfaceCosine;
    // An overlap is reduced by the slop, so -0.003 becomes -0.0025, and anything within the slop
    // becomes 0. A bounce also drops its gap, because the solver would take the speed needed to
    // close it off the rebound.
    float gap = near.distance < -slop ? near.distance + slop : near.distance;
    if (std::abs(near.distance) <= slop || (bounces && gap > 0.0f)) gap = 0.0f;

    // The solver adds `m_linearSlop`, which equals `restingOverlap`, to the distance, so the two
    // cancel and the sphere is held at `gap`. The local points can stay zero, as this manifold is
    // emptied before each sub-step and nothing is tracked from one to the next.
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(near.normal), gap - restingOverlap);
    point.m_positionWorldOnA = ToBullet(near.point + near.normal * near.distance);
    point.m_positionWorldOnB = ToBullet(near.point);
    point.m_combinedFriction = FrictionAt(near.point, near.normal);
    point.m_combinedRestitution = bounces ? Bounciness() : 0.0f;
    sphereManifold.addManifoldPoint(point);
}

void ContactPair::CollideShapes() {
    const btTransform poseA = ToBullet(a->Pose()), poseB = ToBullet(b->Pose());
    const btCollisionObjectWrapper first(nullptr, a->shape.Geometry(), &SolverBodyOf(*a), poseA, -1, -1);
    const btCollisionObjectWrapper second(nullptr, b->shape.Geometry(), &SolverBodyOf(*b), poseB, -1, -1);
    if (!algorithm)
        algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    SeamlessResult result(&first, &second);
    algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);

    // Bullet appends to this array, so it is emptied first; that keeps its memory.
    algorithmManifolds.resize(0);
    algorithm->getAllContactManifolds(algorithmManifolds);
    if (algorithmManifolds.size() == 0) return;
    manifold = algorithmManifolds[0];
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
        btManifoldPoint& point = manifold->getContactPoint(i);
        // The algorithm also reports points across a small gap, and those are no overlap.
        if (isTrigger && point.getDistance() < 0.0f) MarkOverlap();
        // Set anew in each sub-step, because a kept point may have gone from sticking to sliding.
        point.m_combinedFriction =
            FrictionAt(FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB));
        point.m_combinedRestitution = Bounciness();
    }
}

btPersistentManifold* ContactPair::Manifold() const {
    return !isTrigger && manifold && manifold->getNumContacts() > 0 ? manifold : nullptr;
}

void ContactPair::EndSubStep() {
    if (isTrigger) return;
    const bool hasArrived = std::exchange(isArriving, false);
    // A new sphere contact must close to within 0.0005 units to count, while one that has met
    // lasts up to 0.02, so that it does not flicker between begin and end. Pairs with an algorithm
    // use the wider gap from the start.
    const float touchingGap = wasTouching || isTouching || hasArrived || algorithm ? contactOffset : slop;
    isTouching |= hasArrived;
    int count = 0;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold->getContactPoint(i);
        // Undoes the shift by `restingOverlap`: a sphere at exact contact is stored as -0.002 and
        // counts here as 0.
        const bool touches = point.getDistance() + restingOverlap < touchingGap;
        // An impulse across a gap means that the solver braked the sphere to arrive at the
        // surface, so the pair is marked as arriving and counts as touching in the next sub-step.
        const bool presses = point.getAppliedImpulse() > 0.0f;
        if (!touches && !presses) continue;
        (touches ? isTouching : isArriving) = true;
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        seenByA.contacts[count++] = {FromBullet(point.m_positionWorldOnB), normal};
        // A contact that bounces bears nothing, so it must not become the surface that the next
        // bounce is compared with.
        if (presses && point.m_combinedRestitution == 0.0f) a->support = normal;
    }
    // If this sub-step found no contact, the points of an earlier one stand.
    if (count > 0) seenByA.contactCount = count;
}

void ContactPair::Report(ContactQueue& queue) {
    using enum ContactQueue::Kind;
    // The exchange makes the present state the one that the next report compares with, so a second
    // call without a change gives no second begin or end.
    const bool hasChanged = std::exchange(wasTouching, isTouching) != isTouching;
    if (!hasChanged && (isTrigger || !isTouching)) return;
    const auto begin = isTrigger ? TriggerBegin : CollisionBegin, end = isTrigger ? TriggerEnd : CollisionEnd;
    const auto kind = hasChanged ? (isTouching ? begin : end) : CollisionStay;
    Tell(queue, kind, true);
    Tell(queue, kind, false);
}

void ContactPair::ReportParting(ContactQueue& queue) {
    // `Report` then tells an end if the last report had the pair touching, and otherwise nothing.
    isTouching = false;
    Report(queue);
}

void ContactPair::Tell(ContactQueue& queue, ContactQueue::Kind kind, bool toA) const {
    const Fixture &own = toA ? *a : *b, &other = toA ? *b : *a;
    Collision collision = seenByA;
    collision.collider = other.collider;
    collision.gameObject = other.collider.GetGameObject();
    collision.rigidbody = RigidbodyOf(other);
    // `seenByA` still holds the last points when the shapes part, so an end is given a count of
    // zero.
    if (!isTouching) collision.contactCount = 0;
    if (!toA) {
        collision.relativeVelocity = -collision.relativeVelocity;
        for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
    }
    queue.Add({kind, own.collider, RigidbodyOf(own), collision});
}

}  // namespace Brimo
