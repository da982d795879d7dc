/*
 * Turns calls on a rigid body into changes to its `Body`, which holds the pose, velocities and
 * pending moves that the physics step works on. Calls that read or set the pose first adopt what
 * was written to the transform, then change the true pose or leave a target for the next step.
 * Forces gather as accelerations until the step ends, while impulses change the velocity at once.
 * Most changes also wake the body, or a sleeper would not act on them.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/private/PhysicsWorld.h"

namespace Brimo {
namespace {

/// One value that is not finite would spread to every body that this one touches.
Vec3 Checked(Vec3 value) {
    // Throws before the caller has stored anything, so the body keeps its old value.
    if (!Math::IsFinite(value))
        throw std::invalid_argument("A rigid body was given a value that is not finite");
    return value;
}

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

}  // namespace

Rigidbody::Rigidbody() : body(std::make_unique<Body>(*this)) {}
// Defined here because the header only declares `Body`, and the unique_ptr needs the whole type to
// delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    body->Wake();
    // A target left from before the switch would still be applied at the end of the next step.
    body->targetPosition.reset();
    body->targetRotation.reset();
    // Only becoming kinematic stops the body. One that turns dynamic keeps the velocity of its
    // last move and flies on with it.
    if (kinematic)
        body->velocity = body->angularVelocity = body->acceleration = body->angularAcceleration = {};
}

Vec3 Rigidbody::GetVelocity() const {
    return body->velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Only a real change wakes the body, so setting the same velocity in every update does not
    // keep it from sleeping.
    if (std::exchange(body->velocity, Checked(velocity)) != velocity) body->Wake();
}

Vec3 Rigidbody::GetAngularVelocity() const {
    return body->angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (std::exchange(body->angularVelocity, Checked(velocity)) != velocity) body->Wake();
}

Vec3 Rigidbody::GetPosition() const {
    body->AdoptTransform();
    return body->pose.position;
}

Quat Rigidbody::GetRotation() const {
    body->AdoptTransform();
    return body->pose.rotation;
}

void Rigidbody::SetPosition(Vec3 position) {
    // A rotation just written to the transform must be taken in first, or showing the true pose
    // would overwrite it.
    body->AdoptTransform();
    body->TeleportTo(Checked(position));
    body->ShowTruePose();
}

void Rigidbody::SetRotation(Quat rotation) {
    body->AdoptTransform();
    body->TeleportTo(Math::Normalized(rotation));
    body->ShowTruePose();
}

void Rigidbody::MovePosition(Vec3 position) {
    body->AdoptTransform();
    if (isKinematic) {
        body->targetPosition = Checked(position);
    } else {
        // Unlike TeleportTo, this leaves `previous` and `isPlaced` alone, which is what lets the
        // next step draw the move as a smooth one.
        body->pose.position = Checked(position);
        body->ShowTruePose();
    }
    body->Wake();
}

void Rigidbody::MoveRotation(Quat rotation) {
    body->AdoptTransform();
    if (isKinematic) {
        body->targetRotation = Math::Normalized(rotation);
    } else {
        body->pose.rotation = Math::Normalized(rotation);
        body->ShowTruePose();
    }
    body->Wake();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A force of 10 on a mass of 2 adds 5 to the acceleration, an impulse of 10 adds 5 to the
    // velocity. Zero returns early and so wakes nothing.
    if (isKinematic || Checked(force) == Vec3()) return;
    (IsInstant(mode) ? body->velocity : body->acceleration) +=
        DependsOnMass(mode) ? force * body->InverseMass() : force;
    body->Wake();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic || Checked(torque) == Vec3()) return;
    // The inertia comes from the colliders, which may only just have been added.
    PhysicsWorld::Get().CatchUpWithScene();
    (IsInstant(mode) ? body->angularVelocity : body->angularAcceleration) +=
        DependsOnMass(mode) ? body->SpinFrom(torque) : torque;
    body->Wake();
}

bool Rigidbody::IsSleeping() const {
    return !body->IsAwake();
}

void Rigidbody::DescribeFields(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("maxAngularVelocity", maxAngularVelocity);
    fields("useGravity", useGravity);
    fields("detectCollisions", detectCollisions);
    fields("centerOfMass", centerOfMass);
    fields("isKinematic", isKinematic);
}

// A sleeper is looked at again only once its transform has been written.
void Rigidbody::OnWake() {
    GetTransform().OnPoseChanged.Add(this, [this] { body->NoteMoved(); });
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace Brimo
