/*
 * Moves the player's sphere: each physics step reads the body's state, turns input into forces,
 * torques or a direct turn of the velocity, and publishes the result to `brimoTarget`. Contact
 * callbacks keep `activeCollisions` current between steps, and from it come the ground normal, the
 * slippery flag and the moving body underfoot. The cached velocities and heading come from
 * `RefreshKinematics`, so it has to run before steering and before `WriteTarget`. Drag and d-pad
 * steering share the force falloff towards top speed and the grip split in `Roll`.
 */
#include "gameplay/sphere/PhysicalSphere.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameConfig.h"
#include "foundation/Layers.h"
#include "gameplay/objects/TemporaryTerrain.h"
#include "gameplay/sphere/GameInputProcessor.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {
namespace {

constexpr float maxAngularVelocity = 53.0f;
constexpr float angularDragFactor = 3.0f;
/// On the ground the sphere is pressed down by this many times its speed, so that it hugs crests.
constexpr float downforcePerSpeed = 2.0f;
constexpr float fullDownforceSpeed = 10.0f;
/// Slower than this, the direction of the velocity is only noise.
constexpr float headingSpeed = 0.001f;

// A nudge that is shorter than `nudgeLength` hardly stirs a sphere that is slower than `restSpeed`.
constexpr float restSpeed = 0.2f;
constexpr float nudgeLength = 4.0f;
constexpr float nudgeShareAtRest = 0.02f;

/// The d-pad turns half as fast at this speed as at rest.
constexpr float dPadHalfRateSpeed = 26.0f;
constexpr float dPadDeadZone = 0.00001f;
constexpr float dPadTurnSpeed = 0.0001f;

/// More than a sphere ever touches at once.
constexpr std::size_t expectedContacts = 8;

// Tags are matched whole, so "Checkpoint" and "CheckpointV2" stay apart. The events are pointers
// to members, so each is raised on the sphere that was touched.
constexpr std::pair<std::string_view, Event<Collider&> PhysicalSphere::*> triggerEvents[] = {
    {"Collectable", &PhysicalSphere::OnCollectableTriggerEnter},
    {"Finish", &PhysicalSphere::OnFinishTriggerEnter},
    {"CheckpointV2", &PhysicalSphere::OnCheckpointV2TriggerEnter},
    {"Checkpoint", &PhysicalSphere::OnCheckpointTriggerEnter},
    {"Spawnpoint", &PhysicalSphere::OnSpawnpointTriggerEnter},
    {"LevelKey", &PhysicalSphere::OnKeyTriggerEnter},
};

}  // namespace

void PhysicalSphere::DescribeFields(Fields& fields) {
    fields("inputProcessor", inputProcessor);
    fields("brimoTarget", brimoTarget);
    fields("maxTopSpeed", maxTopSpeed);
    fields("topSpeed", topSpeed);
    fields("handling", handling);
    fields("gripNormal", gripNormal);
    fields("gripSlippery", gripSlippery);
    fields("jumpPower", jumpPower);
}

void PhysicalSphere::OnWake() {
    GetGameObject().SetLayer(Layers::DuravOdadid);
    theCollider = GetComponent<SphereCollider>();
    rigidBody = GetComponent<Rigidbody>();
    rigidBody->maxAngularVelocity = maxAngularVelocity;
    rigidBody->mass = GameConfig::BALL_MASS;
    rigidBody->drag = GameConfig::BALL_DRAG;
    rigidBody->angularDrag = angularDragFactor * GameConfig::BALL_DRAG;
    cachedCollisions.reserve(expectedContacts);
    movingObjectsCollisions.reserve(expectedContacts);
    RefreshKinematics();
    RefreshGroundNormal();
    TemporaryTerrain::OnTemporaryTerrainDisappeared.Add(this, &PhysicalSphere::OnTemporaryTerrainDisappeared);
}

void PhysicalSphere::SetToPositionAndOrientation(const OrientedPoint& pose) {
    // Old motion is dropped first; otherwise the next refresh would point `heading` along it
    // instead of along the pose.
    Stop();
    GetTransform().SetPose(pose.position, pose.rotation);
    rigidBody->SetPosition(pose.position);
    rigidBody->SetRotation(pose.rotation);
    heading = pose.Forward();
    headingDirection = 1;
}

void PhysicalSphere::Reset() {
    inputProcessor->DiscardInput();
    inputProcessor->ConsumeTap();
    // Contacts must go before the two refreshes: with none left, the ground normal falls back to
    // straight up and no moving body is carried over.
    activeCollisions.RemoveAllCollisions();
    RefreshKinematics();
    RefreshGroundNormal();
    WriteTarget();
    sphereNotTouched = true;
    brimoTarget->stateAir = BrimoTarget::StatesAir::GROUND;
    // Keeps the ratio of limit to power the same in the air as on the ground: with powers of 20 on
    // the ground and 10 in the air, a ground limit of 100 gives 50.
    forceLimitAir =
        GameConfig::FORCE_LIMIT_GROUND * (GameConfig::FORCE_POWER_AIR / GameConfig::FORCE_POWER_GROUND);
}

float PhysicalSphere::HeaviestPull() {
    // The second term is the downforce at its cap, 10 * 2 = 20, added to gravity.
    return Physics::standardGravity + fullDownforceSpeed * downforcePerSpeed;
}

float PhysicalSphere::GreatestGainInAStep() {
    // Dividing the force limit by the mass gives an acceleration, which can be added to the pull;
    // multiplied by the step length, the sum becomes a gain in speed.
    const float greatestPush = GameConfig::FORCE_LIMIT_GROUND / GameConfig::BALL_MASS;
    return (HeaviestPull() + greatestPush) * static_cast<float>(Time::standardFixedStep);
}

void PhysicalSphere::SetActive(bool active) {
    isActive = active;
    rigidBody->SetKinematic(!active);
    if (active) return;
    Stop();
    // The cached values still hold the old motion, so they are read again before the target is
    // told that the sphere stands still.
    RefreshKinematics();
    WriteTarget();
}

void PhysicalSphere::SetInteractable(bool state) {
    isInteractable = state;
    // Cleared on both changes, so a drag made while steering was locked does not push the sphere
    // once it is unlocked.
    inputProcessor->DiscardInput();
}

void PhysicalSphere::Stop() {
    rigidBody->SetVelocity({});
    rigidBody->SetAngularVelocity({});
}

void PhysicalSphere::OnUpdate() {
    if (isActive) brimoTarget->position = GetTransform().GetPosition();
}

void PhysicalSphere::OnFixedUpdate() {
    if (!isActive) return;
    // Set again every step, so a changed `BALL_MASS` takes effect during play.
    rigidBody->mass = GameConfig::BALL_MASS;
    rigidBody->maxAngularVelocity = maxAngularVelocity;

    // Ground, slipperiness and velocities are settled before steering, which chooses its forces by
    // them.
    air.Step(GetTransform().GetPosition(), theCollider->Radius(), *brimoTarget);
    isOnSlippery = activeCollisions.HasCollisionWithTag("Slippery");
    RefreshKinematics();

    if (isInteractable) {
        const bool wasSteered = GameConfig::INPUT_TYPE > 1 ? SteerByDPad() : SteerByDrag();
        // The flag is spent only by a step that was steered, so the event comes once until `Reset`
        // arms it again.
        if (wasSteered && std::exchange(sphereNotTouched, false)) OnSphereFirstTouch.Raise();
    }
    if (air.IsOnGround()) {
        // A speed of 4 gives 8 and anything from 10 up gives 20, as an acceleration that does not
        // depend on mass.
        const float downforce = std::min(velocityMagnitude, fullDownforceSpeed) * downforcePerSpeed;
        rigidBody->AddForce(Dir::down * downforce, ForceMode::Acceleration);
    }

    WriteTarget();
    if (brimoTarget->velocityMagnitude > GameConfig::VELOCITY_LIMIT)
        rigidBody->SetVelocity(Math::ClampLength(brimoTarget->velocity, GameConfig::VELOCITY_LIMIT));
}

void PhysicalSphere::RefreshKinematics() {
    velocity = rigidBody->GetVelocity();
    velocityMagnitude = Math::Length(velocity);
    angularVelocity = rigidBody->GetAngularVelocity();
    if (GameConfig::INPUT_TYPE > 1) {
        // Rolling backwards flips the sign rather than the heading: with heading (0, 0, 1) and
        // velocity (0, 0, -3) the direction becomes -1, and the heading computed below is (0, 0,
        // 1) again. A product of exactly zero keeps the last direction.
        const float alongHeading = Math::Dot(heading, velocity);
        if (alongHeading != 0.0f) headingDirection = alongHeading < 0.0f ? -1 : 1;
    }

    activeCollisions.GetCollisionsWithLayerMask(Layers::MovingObjects, movingObjectsCollisions);
    relativeMovingBody =
        movingObjectsCollisions.empty() ? Ref<Rigidbody>() : movingObjectsCollisions.front().rigidbody;
    relativeVelocity = relativeMovingBody ? velocity - relativeMovingBody->GetVelocity() : velocity;
    relativeVelocityMagnitude = Math::Length(relativeVelocity);

    if (velocityMagnitude > headingSpeed)
        heading = Math::Normalized(velocity) * static_cast<float>(headingDirection);
}

void PhysicalSphere::RefreshGroundNormal() {
    activeCollisions.GetCollisionsWithLayerMask(Layers::Ground, cachedCollisions);
    // Touching only things that are not ground keeps the last normal; touching nothing resets it
    // to up.
    if (cachedCollisions.empty() && activeCollisions.GetCollisionsCount() > 0) return;

    Vec3 mostUpright = Dir::up;
    float greatestHeight = -1.0f;
    for (const Collision& collision : cachedCollisions) {
        for (const ContactPoint& contact : collision.Contacts()) {
            // Among all contacts the most upright normal wins, so a wall touched along with the
            // floor does not tilt the result.
            if (contact.normal.y <= greatestHeight) continue;
            greatestHeight = contact.normal.y;
            mostUpright = contact.normal;
        }
    }
    brimoTarget->groundNormal = mostUpright;
}

void PhysicalSphere::WriteTarget() {
    BrimoTarget& target = *brimoTarget;
    target.position = rigidBody->GetPosition();
    // Velocity is read from the body again, since `Turn` may have replaced it after the cached
    // copy was taken.
    target.SetVelocity(rigidBody->GetVelocity());
    target.angularVelocity = angularVelocity;
    target.relativeVelocity = relativeVelocity;
    target.relativeVelocityMagnitude = relativeVelocityMagnitude;
    target.heading = heading;
    target.headingDirection = headingDirection;
    target.isOnMovingObject = static_cast<bool>(relativeMovingBody);
    target.isOnSlippery = isOnSlippery;
}

float PhysicalSphere::ForceAttenuator(float speed) const {
    constexpr float steepness = 40.0f;
    if (speed >= topSpeed) return 0.0f;
    // Stays near 1 for most of the range and drops steeply at its end: about 0.98 at half of
    // `topSpeed`, 0.86 at nine tenths and 0 at the top.
    return 1.0f - std::tan(std::atan(steepness) * Math::Clamp01(speed / topSpeed)) / steepness;
}

float PhysicalSphere::HandlingValue() const {
    return Math::Lerp(GameConfig::HANDLING_MIN, handling, relativeVelocityMagnitude / maxTopSpeed);
}

float PhysicalSphere::Grip() const {
    return Math::Clamp01(isOnSlippery ? gripSlippery : gripNormal);
}

Vec3 PhysicalSphere::ConstrainedForce(Vec3 input, float power) const {
    Vec3 force = input * power;
    const Vec3 ahead = Math::Normalized(relativeVelocity);
    // Only the part of the force along the motion is weakened; braking and sideways parts stay
    // whole. At top speed along x, a force of (3, 0, 4) becomes (0, 0, 4).
    if (const float forwards = Math::Dot(force, ahead); forwards > 0.0f)
        force -= ahead * (forwards * (1.0f - ForceAttenuator(relativeVelocityMagnitude)));
    // At a speed of 0.1, an input of length 2 keeps only 0.12 of its force.
    if (relativeVelocityMagnitude < restSpeed && Math::Length(input) < nudgeLength)
        force *= relativeVelocityMagnitude + nudgeShareAtRest;
    return force;
}

void PhysicalSphere::Roll(Vec3 push, float forceLimit) {
    // Grip splits the push: at 0.75, three quarters act as a force and one quarter as a torque
    // that spins the sphere the same way. The limit applies to the force alone.
    const float grip = Grip();
    rigidBody->AddForce(Math::ClampLength(push * grip, forceLimit));
    rigidBody->AddTorque(Math::Cross(Dir::up, push * (1.0f - grip)));
}

bool PhysicalSphere::SteerByDrag() {
    // The input is consumed even in the first steps off the ground, when neither branch below
    // applies, so a drag made then is not saved for later.
    const Vec3 input = inputProcessor->ConsumeBrimoInput();
    if (Math::Approximately(input, Vec3())) return false;

    const float handlingValue = HandlingValue();
    const float limitShare = handling / GameConfig::HANDLING_MAX;
    if (air.IsOnGround()) {
        Roll(ConstrainedForce(input, GameConfig::FORCE_POWER_GROUND) * handlingValue,
             GameConfig::FORCE_LIMIT_GROUND * limitShare);
    } else if (air.IsInAir()) {
        const Vec3 push = ConstrainedForce(input, GameConfig::FORCE_POWER_AIR) * handlingValue;
        rigidBody->AddForce(Math::ClampLength(push, forceLimitAir * limitShare));
        rigidBody->AddTorque(Math::Cross(Dir::up, input * GameConfig::TORQUE_POWER_AIR) * handlingValue);
    }
    return true;
}

bool PhysicalSphere::SteerByDPad() {
    const Vec2 input = inputProcessor->GetCurrentInput();
    if (std::abs(input.x) <= dPadDeadZone && std::abs(input.y) <= dPadDeadZone) return false;
    // Counts as steered, so it can raise the first-touch event, though nothing moves until the
    // sphere is grounded or in flight.
    if (!air.IsOnGround() && !air.IsInAir()) return true;

    const DPadTuning& tuning = air.IsInAir() ? airTuning : (isOnSlippery ? slipperyTuning : groundTuning);
    const auto byHandling = [this](Vec2 range) { return Math::Lerp(range.x, range.y, HandlingValue()); };
    if (input.x != 0.0f) {
        const float turn = input.x * Time::FixedStep();
        // At a speed of 13 the factor is 0.75. It slows the turn of the velocity on every surface,
        // but that of the spin only with the ground tuning.
        const float bySpeed = Math::Lerp(1.0f, 0.5f, relativeVelocityMagnitude / dPadHalfRateSpeed);
        Turn(turn * byHandling(tuning.steering) * bySpeed,
             turn * byHandling(tuning.steeringAngular) * (&tuning == &groundTuning ? bySpeed : 1.0f));
    }
    // Comes after the turn, so the push follows the heading that this step has just set. The
    // infinite limit leaves the force unclamped.
    if (input.y != 0.0f) {
        Roll(heading *
                 (byHandling(tuning.acceleration) * input.y * ForceAttenuator(relativeVelocityMagnitude)),
             std::numeric_limits<float>::infinity());
    }
    return true;
}

void PhysicalSphere::Turn(float velocityDegrees, float spinDegrees) {
    const Vec3 axis = brimoTarget->groundNormal;
    const Quat turn = Math::AngleAxis(velocityDegrees, axis);
    // The heading turns even at rest, so the player can aim before accelerating; velocity and spin
    // follow only above `dPadTurnSpeed`.
    heading = turn * heading;
    if (velocityMagnitude <= dPadTurnSpeed) return;
    rigidBody->SetVelocity(turn * velocity);
    rigidBody->SetAngularVelocity(Math::AngleAxis(spinDegrees, axis) * angularVelocity);
}

void PhysicalSphere::OnCollisionBegin(const Collision& collision) {
    activeCollisions.TryToAddCollision(collision, false);
    // Refreshed before the event is raised, so listeners find the normal that includes this
    // contact.
    RefreshGroundNormal();
    OnSphereCollision.Raise(collision, *rigidBody);
}

void PhysicalSphere::OnCollisionStay(const Collision& collision) {
    activeCollisions.TryToAddCollision(collision, true);
    RefreshGroundNormal();
}

void PhysicalSphere::OnCollisionEnd(const Collision& collision) {
    activeCollisions.TryToRemoveCollision(collision);
    RefreshGroundNormal();
}

void PhysicalSphere::OnTemporaryTerrainDisappeared(Collider& collider) {
    // The event brings a collider and no `Collision`, so the contact is looked up by collider; the
    // normal must then stop counting it.
    activeCollisions.TryToRemoveCollisionCollider(collider);
    RefreshGroundNormal();
}

void PhysicalSphere::OnTriggerBegin(Collider& other) {
    for (const auto& [tag, event] : triggerEvents) {
        if (other.GetGameObject().tag == tag) return (this->*event).Raise(other);
    }
}

}  // namespace Brimo
