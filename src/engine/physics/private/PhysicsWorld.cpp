/*
 * Runs the physics step and answers queries, on one world that is made on first use. Changed
 * colliders are queued, and the next step or query takes them in. A step adopts moved transforms,
 * takes in those colliders, attaches joints, finds pairs, solves in sub-steps, ends the step on
 * the bodies and then calls components back. Bodies that wake list themselves with the contacts;
 * `Muster` moves them to the sorted `stirring`, which the parts of a step walk, and `Dismiss`
 * takes the sleepers off again.
 */
#include "engine/physics/private/PhysicsWorld.h"

#include <atomic>
#include <thread>

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {

/// With two, a sphere at the game's speed limit moves less than its radius in each.
constexpr int subSteps = 2;
/// Room round a body for the speed that it may gain within a step.
constexpr float pairMargin = 0.1f;
constexpr int scratchSize = 256;
// Below twice this number the calling thread builds alone. Forty meshes on eight cores give min(8,
// 10) = 8 threads: seven workers and the caller.
constexpr std::size_t meshesPerThread = 4;

std::unique_ptr<PhysicsWorld> world;
const StaticReset reset([] { world.reset(); });

bool IsWanted(const Fixture& fixture, LayerMask layers, QueryTriggers triggers) {
    return fixture.collider.GetGameObject().IsInLayers(layers) &&
           (triggers == QueryTriggers::Include || !fixture.collider.isTrigger) &&
           (!fixture.body || fixture.body->owner.detectCollisions);
}

bool IsDynamic(const Fixture& fixture) {
    return fixture.body && fixture.body->IsDynamic();
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!world) world = std::make_unique<PhysicsWorld>();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    layerMatrix.fill(allLayers);
    changed.reserve(scratchSize);
    nearPoints.reserve(scratchSize);
    found.reserve(scratchSize);
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (!collider.IsActiveAndEnabled() ||
        (collider.fixture && collider.fixture->body && collider.fixture->body->isShowing))
        return;
    if (!collider.fixture) collider.fixture = std::make_unique<Fixture>(collider, nextSerial++);
    // The flag keeps a collider from being listed twice, which also means that no two threads of
    // `BuildNewMeshes` get the same fixture.
    if (!std::exchange(collider.fixture->isQueued, true)) changed.push_back(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.fixture) TakeOut(*collider.fixture);
}

PhysicsWorld::~PhysicsWorld() {
    // A body may outlive the world, and must not be left with a pointer into its contacts.
    for (Body* body : bodies) body->wakings = nullptr;
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    Body& body = *rigidbody.body;
    body.place = static_cast<int>(bodies.size());
    body.solverBody.setWorldArrayIndex(body.place);
    bodies.push_back(&body);
    // Follows the capacity of `bodies`, so that these lists have room for all bodies and need not
    // grow during a step.
    awake.reserve(bodies.capacity());
    stirring.reserve(bodies.capacity());
    // A body may wake, fall asleep and wake again before the world looks.
    contacts.wakings.reserve(2 * bodies.capacity());
    body.wakings = &contacts.wakings;
    // The body may end up listed twice, here and by waking; `Muster` lets it onto `stirring` only
    // once.
    body.wakings->push_back(&body);
    body.Wake();
    RefreshCollidersOf(rigidbody);
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    Body& body = *rigidbody.body;
    while (!body.fixtures.empty()) TakeOut(*body.fixtures.back());
    // Its colliders are queued again, to become scenery or part of another body when the world
    // next catches up.
    RefreshCollidersOf(rigidbody);
    // Empties `wakings` first, so that no pointer to the body is left there once it has been
    // erased from the lists below.
    Muster();
    std::erase(bodies, &body);
    std::erase(awake, &body);
    std::erase(stirring, &body);
    body.isStirring = body.isNoted = false;
    body.wakings = nullptr;
    body.place = -1;
    // Places are indices into `bodies`, and the solver's index has to equal them, so those behind
    // the gap move down by one.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->place = static_cast<int>(i);
        bodies[i]->solverBody.setWorldArrayIndex(bodies[i]->place);
    }
    hinges.remove_if([&](const Hinge& hinge) {
        // The joint itself still exists, so it waits among the loose ones until its body is active
        // again.
        if (&hinge.body == &body) looseJoints.push_back(&hinge.joint);
        return &hinge.body == &body;
    });
}

void PhysicsWorld::Remove(HingeJoint& joint) {
    std::erase(looseJoints, &joint);
    // The hinge may have been all that held its body up, and sleepers would not notice that it is
    // gone.
    if (hinges.remove_if([&](const Hinge& hinge) { return &hinge.joint == &joint; }) > 0) WakeAll();
}

float PhysicsWorld::AngleOf(const HingeJoint& joint) {
    const auto hinge = std::ranges::find_if(hinges, [&](const Hinge& each) { return &each.joint == &joint; });
    // A joint that no step has attached yet has no rest pose to measure from.
    if (hinge == hinges.end()) return 0.0f;
    hinge->body.AdoptTransform();
    return hinge->Angle();
}

void PhysicsWorld::WakeAll() {
    for (Body* body : bodies) body->Wake();
}

void PhysicsWorld::RefreshCollidersOf(const Rigidbody& rigidbody) {
    rigidbody.GetGameObject().VisitHierarchy(false, [this](GameObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* const collider = dynamic_cast<Collider*>(component.get())) Refresh(*collider);
        }
    });
}

// The trees of a level's track are most of its loading time, so they are built on all cores.
void PhysicsWorld::BuildNewMeshes() {
    std::vector<Fixture*> unbuilt;
    for (const Ref<Collider>& collider : changed) {
        if (!collider.As<MeshCollider>() || !collider->IsActiveAndEnabled() || collider->AttachedRigidbody())
            continue;
        Fixture& fixture = *collider->fixture;
        // Transforms are read here, on the calling thread; the workers only build. `Refit`
        // measures again, finds a built mesh unchanged and does not build it twice.
        if (!fixture.leaf && fixture.Measure(nullptr)) unbuilt.push_back(&fixture);
    }
    if (unbuilt.empty()) return;
    std::atomic<std::size_t> next = 0;
    const auto build = [&] {
        // The shared counter hands out each index once, so a thread that drew small meshes goes on
        // to take more.
        for (std::size_t i; (i = next++) < unbuilt.size();) {
            try {
                unbuilt[i]->Rebuild();
            } catch (const std::exception&) {
                // `Refit` tries again, and logs the fault.
                unbuilt[i]->isReshaped = true;
            }
        }
    };
    // Declared after what the workers use, so that its destructor joins them before any of that
    // goes. Where the number of cores is unknown and reported as 0, no worker starts and the
    // caller builds everything.
    std::vector<std::jthread> workers;
    while (workers.size() + 1 <
           std::min<std::size_t>(std::thread::hardware_concurrency(), unbuilt.size() / meshesPerThread))
        workers.emplace_back(build);
    build();
}

void PhysicsWorld::CatchUpWithScene() {
    BuildNewMeshes();
    for (const Ref<Collider>& collider : changed) {
        if (!collider) continue;
        // Cleared even if the collider is inactive by now; otherwise `Refresh` would never queue
        // it again.
        collider->fixture->isQueued = false;
        if (collider->IsActiveAndEnabled()) Log::Guarded([&] { Refit(*collider->fixture); });
    }
    changed.clear();
    broadphase.Balance();
}

void PhysicsWorld::Refit(Fixture& fixture) {
    const Ref<Rigidbody> carrier = fixture.collider.AttachedRigidbody();
    Body* const body = carrier && carrier->IsActiveAndEnabled() ? carrier->body.get() : nullptr;
    if (body) body->AdoptTransform();
    const RigidPose oldMount = fixture.mount;
    const bool isResized = fixture.Measure(body ? &carrier->GetTransform() : nullptr);
    // Must come before the new body is stored, since `TakeOut` unhooks the fixture from the old
    // one. It also clears the leaf, so that what follows treats the fixture as new.
    if (isResized || body != fixture.body) TakeOut(fixture);
    if (isResized) fixture.Rebuild();
    // With nothing to collide, the fixture stays out of the world.
    if (!fixture.shape.Geometry()) return;

    const bool isNew = !fixture.leaf;
    const bool hasMoved = isNew || fixture.mount != oldMount;
    fixture.body = body;
    if (body && isNew) body->fixtures.push_back(&fixture);
    if (body && hasMoved) body->Weigh();
    if (body && hasMoved) body->Wake();
    if (body && !body->IsAwake()) return;

    const auto wakeNeighbours = [&] {
        broadphase.ForEachIn(fixture.box, [](Fixture& other) {
            if (other.body) other.body->Wake();
        });
    };
    // Scenery wakes what lies at its old box, which may have lost its support, and after placing
    // what lies at its new one. A new fixture has no old box to search.
    if (!body && !isNew) wakeNeighbours();
    broadphase.Place(fixture, 0.0f);
    if (!body) wakeNeighbours();
}

void PhysicsWorld::TakeOut(Fixture& fixture) {
    // Without a leaf it is out already, so a second call does nothing.
    if (!fixture.leaf) return;
    contacts.RemoveAllOf(fixture);
    broadphase.Remove(fixture);
    if (Body* const body = std::exchange(fixture.body, nullptr)) {
        std::erase(body->fixtures, &fixture);
        body->Weigh();
    }
}

void PhysicsWorld::AttachJoints() {
    std::erase_if(looseJoints, [this](const HingeJoint* joint) {
        const Ref<Rigidbody> rigidbody = joint->GetComponent<Rigidbody>();
        if (!rigidbody || !rigidbody->IsActiveAndEnabled()) return false;
        // The hinge's frames are taken from the centre of mass and are not renewed later, so the
        // body is weighed first.
        rigidbody->body->Weigh();
        hinges.emplace_back(*joint, *rigidbody->body, contacts.Scenery());
        return true;
    });
}

bool PhysicsWorld::MayTouch(const Fixture& one, const Fixture& other) const {
    const bool isOneTrigger = one.collider.isTrigger, isOtherTrigger = other.collider.isTrigger;
    // Two pieces of scenery both have a null body, so the first test rejects them as well.
    if (one.body == other.body || (isOneTrigger && isOtherTrigger)) return false;
    // Solid pairs need a dynamic body to push; a trigger and a solid go on to the layer test
    // without one.
    if (!isOneTrigger && !isOtherTrigger && !IsDynamic(one) && !IsDynamic(other)) return false;
    return IsWanted(one, allLayers, QueryTriggers::Include) &&
           IsWanted(other, layerMatrix[one.collider.GetGameObject().GetLayer()], QueryTriggers::Include);
}

void PhysicsWorld::FindPairs(float seconds) {
    // All boxes are placed before pairs are ended or added, as both compare boxes. At a surface
    // speed of 10 and a step of 0.02 s the margin is 0.1 + 0.2 = 0.3.
    ForEachAwake([&](const Body& body) {
        for (Fixture* fixture : body.fixtures)
            broadphase.Place(*fixture, pairMargin + body.SurfaceSpeed() * seconds);
    });
    // Between sleepers, or a sleeper and scenery, nothing has moved; such a pair is looked at again once one
    // of them wakes, as nothing is said of it before.
    contacts.RemoveAwakeIf([this](const ContactPair& pair) {
        return pair.IsAwake() &&
               (!Broadphase::Overlap(*pair.a, *pair.b) || !MayTouch(*pair.a, *pair.b) ||
                pair.isTrigger != (pair.a->collider.isTrigger || pair.b->collider.isTrigger));
    });
    // Two awake bodies find each other twice; `Add` ignores the second time.
    ForEachAwake([this](const Body& body) {
        for (Fixture* fixture : body.fixtures) {
            broadphase.ForEachIn(fixture->box, [&](Fixture& other) {
                if (MayTouch(*fixture, other)) contacts.Add(*fixture, other);
            });
        }
    });
}

void PhysicsWorld::Muster() {
    const std::size_t mustered = stirring.size();
    contacts.TakeWakings([this](Body* body) {
        body->isNoted = false;
        if (!std::exchange(body->isStirring, true)) stirring.push_back(body);
    });
    // Erasing keeps the order, so sorting is needed only when something was added.
    if (stirring.size() != mustered) std::ranges::sort(stirring, {}, &Body::place);
}

void PhysicsWorld::Dismiss() {
    // The callbacks of `Report` may have woken bodies, which have to be on the list before it is
    // thinned.
    Muster();
    std::erase_if(stirring, [](Body* body) {
        if (body->NeedsLoading()) return false;
        body->isStirring = false;
        return true;
    });
    contacts.Tidy();
}

// Sleepers and scenery cost nothing here: each part of a step visits the bodies that are awake, and the pairs
// of those, in the order in which a walk over all of them would have met them.
void PhysicsWorld::Step(float seconds) {
    Muster();
    // Comes before the colliders are measured and joints attached, so that both start from the
    // poses that the game has set.
    for (std::size_t i = 0; i < stirring.size(); ++i) stirring[i]->AdoptTransform();
    CatchUpWithScene();
    AttachJoints();
    for (const Hinge& hinge : hinges) {
        // `SubStep` leaves out the hinges of sleeping bodies, so a motor could not start one by
        // itself.
        if (hinge.joint.useMotor) hinge.body.Wake();
    }
    ForEachAwake([seconds](Body& body) { body.BeginStep(seconds); });
    FindPairs(seconds);
    contacts.SpreadWakefulness();

    // Fixed from here to the next step: a body that falls asleep in `EndStep` stays listed, and
    // its last movement is still shown.
    awake.clear();
    ForEachAwake([this](Body& body) { awake.push_back(&body); });
    contacts.BeginStep();
    for (int i = 0; i < subSteps; ++i) SubStep(seconds / subSteps);
    for (Body* body : awake) {
        body->EndStep(seconds);
        // Queries until the next step find it by its true box.
        if (body->IsAwake())
            std::ranges::for_each(body->fixtures,
                                  [this](Fixture* fixture) { broadphase.Place(*fixture, 0.0f); });
    }
    // Comes after the walk over `awake`, since a component that is called back may remove a body
    // from that list.
    contacts.Report();
    Dismiss();
}

void PhysicsWorld::SubStep(float seconds) {
    // Gravity is added before the solver runs and poses advance after it, so that contacts can
    // cancel a resting body's fall before it moves. Sleepers on the list are loaded without being
    // accelerated.
    for (Body* body : stirring) {
        if (body->IsAwake()) body->Accelerate(gravity, seconds);
        body->LoadSolver();
    }
    constraints.clear();
    for (Hinge& hinge : hinges) {
        // Hinges are nodes of a list and keep their addresses, so these pointers hold through the
        // solve.
        if (hinge.body.IsAwake() && hinge.body.IsDynamic()) constraints.push_back(&hinge.Prepare(seconds));
    }
    contacts.Solve(constraints, seconds);
    for (Body* body : awake) {
        body->ReadSolver();
        body->Advance(seconds);
    }
}

void PhysicsWorld::ShowTruePoses() {
    ShowBetweenSteps(1.0f);
}

// A body asleep since before the last step shows its true pose already, and adopts what the game writes to
// it with the next step.
void PhysicsWorld::ShowBetweenSteps(float fraction) {
    for (Body* body : awake) {
        // Comes first, so that a transform written by the game since the step is taken in and not
        // overwritten by the shown pose.
        body->AdoptTransform();
        body->ShowBetweenSteps(fraction);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                                QueryTriggers triggers) {
    CatchUpWithScene();
    std::optional<RaycastHit> nearest;
    // Each hit shortens the reach for the fixtures still to come: after one at 8, the next is
    // tried only up to 8, and a hit at 5 replaces it.
    broadphase.ForEachAlong(ray.origin, ray.At(maxDistance), [&](Fixture& fixture) {
        if (!IsWanted(fixture, layers, triggers)) return;
        if (const auto hit =
                fixture.shape.Raycast(fixture.Pose(), ray, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
            nearest->collider = fixture.collider;
        }
    });
    return nearest;
}

std::span<Collider* const> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                       QueryTriggers triggers) {
    CatchUpWithScene();
    found.clear();
    // The tree compares boxes alone, so a fixture counts only once its shape yields a near point
    // within the radius.
    broadphase.ForEachIn(btDbvtVolume::FromCR(ToBullet(center), radius), [&](Fixture& fixture) {
        if (!IsWanted(fixture, layers, triggers)) return;
        nearPoints.clear();
        fixture.shape.FindNearPoints(fixture.Pose(), center, radius, 0.0f, nearPoints);
        if (!nearPoints.empty()) found.push_back(&fixture.collider);
    });
    return found;
}

}  // namespace Brimo
