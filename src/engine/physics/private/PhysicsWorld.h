#pragma once

#include <array>
#include <list>

#include "engine/physics/Physics.h"
#include "engine/physics/private/Broadphase.h"
#include "engine/physics/private/Contacts.h"
#include "engine/physics/private/Hinge.h"

namespace Brimo {

/// Everything that takes part in physics. A step visits the bodies and what is near those that are awake;
/// scenery costs nothing until its transform changes.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// Has the collider entered, or measured again, before the next step or query.
    void Refresh(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Add(HingeJoint& joint) { looseJoints.push_back(&joint); }
    void Remove(HingeJoint& joint);
    float AngleOf(const HingeJoint& joint);
    void WakeAll();
    /// Takes in the colliders that have changed.
    void CatchUpWithScene();

    void ShowTruePoses();
    void Step(float seconds);
    void ShowBetweenSteps(float fraction);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                      QueryTriggers triggers);
    /// Valid until the next query.
    std::span<Collider* const> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                             QueryTriggers triggers);

    Vec3 gravity{0.0f, -Physics::standardGravity, 0.0f};
    std::array<LayerMask, layerCount> layerMatrix;

private:
    void BuildNewMeshes();
    void Refit(Fixture& fixture);
    void TakeOut(Fixture& fixture);
    void RefreshCollidersOf(const Rigidbody& rigidbody);
    void AttachJoints();
    bool MayTouch(const Fixture& one, const Fixture& other) const;
    void FindPairs(float seconds);
    void SubStep(float seconds);
    /// Puts the bodies that have woken or moved on `stirring`, in the order of `bodies`.
    void Muster();
    /// Takes off `stirring` what sleeps and needs nothing more of a step.
    void Dismiss();
    template <class Visit>
    void ForEachAwake(Visit visit) {
        Muster();
        for (Body* body : stirring) {
            if (body->IsAwake()) visit(*body);
        }
    }

    Broadphase broadphase;
    Contacts contacts;
    std::vector<Body*> bodies;
    /// What a step visits: every body that is awake or needs loading, and some that were moved; in the order
    /// of `bodies` once mustered.
    std::vector<Body*> stirring;
    std::list<Hinge> hinges;
    std::vector<const HingeJoint*> looseJoints;  ///< Enabled, but holding no body yet.
    std::vector<Ref<Collider>> changed;
    std::uint64_t nextSerial = 0;

    std::vector<Body*> awake;  ///< At the start of the last step.
    // Scratch space, kept so that a step allocates nothing.
    std::vector<btTypedConstraint*> constraints;
    std::vector<NearPoint> nearPoints;
    std::vector<Collider*> found;
};

}  // namespace Brimo
