#pragma once

#include "foundation/util/ActiveCollisions.h"
#include "gameplay/sphere/AirTracker.h"

namespace Brimo {

class GameInputProcessor;
class SphereCollider;
struct OrientedPoint;

/// The player's rigid body: turns steering into forces and reports what it touches. Its object also needs a
/// `SphereCollider` and a `Rigidbody`.
class PhysicalSphere : public Component {
public:
    /// How the d-pad acts on one kind of ground. Each is a range from the worst handling to the best.
    struct DPadTuning {
        Vec2 acceleration;
        Vec2 steering;         ///< Degrees a second.
        Vec2 steeringAngular;  ///< The same for the spin.
    };

    using SphereFirstTouchHandler = Callback<>;
    using CollectableTriggerEnterHandler = Callback<Collider&>;
    using FinishTriggerEnterHandler = Callback<Collider&>;
    using CheckpointV2TriggerEnterHandler = Callback<Collider&>;
    using CheckpointTriggerEnterHandler = Callback<Collider&>;
    using SpawnpointTriggerEnterHandler = Callback<Collider&>;
    using KeyTriggerEnterHandler = Callback<Collider&>;
    using SphereCollisionHandler = Callback<const Collision&, Rigidbody&>;

    /// Once after each reset.
    Event<> OnSphereFirstTouch;
    Event<Collider&> OnCollectableTriggerEnter;
    Event<Collider&> OnFinishTriggerEnter;
    Event<Collider&> OnCheckpointV2TriggerEnter;
    Event<Collider&> OnCheckpointTriggerEnter;
    Event<Collider&> OnSpawnpointTriggerEnter;
    Event<Collider&> OnKeyTriggerEnter;
    Event<const Collision&, Rigidbody&> OnSphereCollision;

    Ref<GameInputProcessor> inputProcessor;
    Ref<BrimoTarget> brimoTarget;

    float maxTopSpeed = 25.5f;  ///< The speed at which `handling` is in full effect.
    float topSpeed = 11.0f;     ///< Above it, pushing forwards does nothing.
    float handling = 1.25f;
    // The share of a push that moves the sphere. The rest spins it.
    float gripNormal = 0.9f;
    float gripSlippery = 0.1f;
    float jumpPower = 0.0f;  ///< The tuning presets set it, but the sphere cannot jump.
    DPadTuning groundTuning{{80, 120}, {100, 150}, {120, 200}};
    DPadTuning slipperyTuning{{80, 120}, {8, 12}, {200, 200}};
    DPadTuning airTuning{{10, 20}, {20, 40}, {25, 50}};

    /// Units a second squared: the most that pulls a sphere down, gravity and the press of the ground.
    static float HeaviestPull();
    /// Units a second that one step can add to a sphere whose speed was cut to `VELOCITY_LIMIT` as the step
    /// began: gravity, the press of the ground and the greatest push, all at once.
    static float GreatestGainInAStep();

    /// Puts it there at rest, heading along the pose's forward.
    void SetToPositionAndOrientation(const OrientedPoint& pose);
    /// Forgets steering and contacts, and waits for a first touch again.
    void Reset();
    /// An inactive sphere hangs still.
    void SetActive(bool active);
    /// Either way, drops the steering gathered so far.
    void SetInteractable(bool state);

    const ActiveCollisions& GetActiveCollisions() const { return activeCollisions; }
    /// The share of a forward push that still acts at a speed: 1 at rest, falling steeply to 0 at `topSpeed`.
    float ForceAttenuator(float speed) const;
    /// The factor of every push. At rest all spheres handle alike.
    float HandlingValue() const;
    float Grip() const;

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionEnd(const Collision& collision) override;
    void OnTriggerBegin(Collider& other) override;
    void OnTemporaryTerrainDisappeared(Collider& collider);

    void Stop();
    void RefreshKinematics();
    void RefreshGroundNormal();
    void WriteTarget();

    /// These two tell whether there was any input.
    bool SteerByDrag();
    bool SteerByDPad();
    Vec3 ConstrainedForce(Vec3 input, float power) const;
    /// Splits a push into force and spin by the grip.
    void Roll(Vec3 push, float forceLimit);
    void Turn(float velocityDegrees, float spinDegrees);

    Ref<Rigidbody> rigidBody;
    Ref<SphereCollider> theCollider;
    ActiveCollisions activeCollisions;
    // Members, so that a step allocates nothing.
    std::vector<Collision> cachedCollisions;
    std::vector<Collision> movingObjectsCollisions;

    bool isActive = false;
    bool isInteractable = false;
    bool sphereNotTouched = true;
    bool isOnSlippery = false;
    AirTracker air;
    float forceLimitAir = 68.0f;

    // As they were at the start of the step.
    Vec3 velocity;
    float velocityMagnitude = 0.0f;
    Vec3 angularVelocity;
    Ref<Rigidbody> relativeMovingBody;
    Vec3 relativeVelocity;
    float relativeVelocityMagnitude = 0.0f;
    Vec3 heading = Dir::forward;
    int headingDirection = 1;
};

}  // namespace Brimo
