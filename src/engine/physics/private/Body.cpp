/*
 * Carries one rigid body through a physics step, and between its transform, its own state and
 * Bullet's solver. BeginStep settles where the step starts and damps a dynamic body or plans a
 * kinematic one's move; EndStep fixes the result, shows it and counts idle time. `pose` is the
 * true pose and `previous` the one blended with it for drawing, while `written` and `shown` tell
 * the body's own writes to the transform from those of others. Poses are of the object's origin
 * but velocities of its centre of mass, so `localCenter` links the two.
 */
#include "engine/physics/private/Body.h"

#include "engine/physics/private/Fixture.h"

namespace Brimo {
namespace {

/// Below this speed, in units or radians a second, a body counts as lying still.
constexpr float stillSpeed = 0.02f;
// Also the floor of the unit inertia. A mass of 0 gives an inverse mass of 1e6 instead of a
// division by zero.
constexpr float leastMass = 1e-6f;

Quat Turned(Quat rotation, Vec3 radians) {
    const float angle = Math::Length(radians);
    return angle > 1e-9f ? Math::Normalized(glm::angleAxis(angle, radians / angle) * rotation) : rotation;
}

/// The axis of the shortest turn between two rotations, as long as its angle in radians.
Vec3 TurnBetween(Quat from, Quat to) {
    if (from == to) return {};
    const Quat turn = to * Math::Inverse(from);
    // A quaternion and its negative are the same rotation; flipping by the sign of w picks the
    // turn of at most 180 degrees.
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * Math::Sign(turn.w);
    const float sine = Math::Length(axis);
    return sine > 1e-9f ? axis * (2.0f * std::atan2(sine, std::abs(turn.w)) / sine) : Vec3();
}

}  // namespace

float Body::InverseMass() const {
    return 1.0f / std::max(owner.mass, leastMass);
}

Vec3 Body::SpinFrom(Vec3 impulse) const {
    // The unit inertia is per unit of mass and along the body's own axes, so the impulse is turned
    // into them, divided, and turned back.
    return pose.rotation * (Math::Inverse(pose.rotation) * impulse / unitInertia) * InverseMass();
}

void Body::Weigh() {
    Bounds solid, whole;
    bool isBall = true;
    for (const Fixture* fixture : fixtures) {
        const Bounds bounds = fixture->shape.BoundsAt(fixture->placement);
        whole.Include(bounds);
        if (fixture->collider.isTrigger) continue;
        // True only while the first solid collider is the sole one: a second finds `solid` filled
        // and makes the body a box, even if both are spheres.
        isBall = solid.IsEmpty() && fixture->shape.IsSphere();
        solid.Include(bounds);
    }
    localCenter = owner.centerOfMass.value_or(solid.IsEmpty() ? Vec3() : solid.Center());
    sweepRadius = whole.IsEmpty() ? 0.0f : Math::Distance(whole.Center(), localCenter);
    if (!isBall) sweepRadius += Math::Length(whole.Size()) * 0.5f;
    if (solid.IsEmpty()) return;

    // Anything but a ball turns as the solid box round it would.
    const Vec3 squares = solid.Size() * solid.Size();
    // A ball of radius 0.5 has a box of size 1, giving 0.1, which is two fifths of the radius
    // squared. A box of 1 by 2 by 3 gives 13/12, 10/12 and 5/12.
    unitInertia = isBall ? squares / 10.0f : (squares.x + squares.y + squares.z - squares) / 12.0f;
    unitInertia = glm::max(unitInertia, leastMass);
}

void Body::AdoptTransform() {
    const Transform& transform = owner.GetTransform();
    if (std::exchange(shownVersion, transform.PoseVersion()) == transform.PoseVersion()) return;
    const RigidPose before = std::exchange(shown, {transform.GetPosition(), transform.GetRotation()});
    // Position and rotation are compared apart, so that writing one does not teleport the other to
    // its blended, drawn value. `written` follows, or Show could skip a pose that the transform no
    // longer holds.
    if (shown.position != before.position) TeleportTo(written.position = shown.position);
    if (shown.rotation != before.rotation) TeleportTo(written.rotation = shown.rotation);
}

void Body::TeleportTo(Vec3 position) {
    // Moving `previous` too keeps the jump from being drawn as a glide. Dropping the target
    // cancels a move that was ordered earlier.
    previous.position = pose.position = position;
    isPlaced.position = true;
    targetPosition.reset();
    Wake();
}

void Body::TeleportTo(Quat rotation) {
    previous.rotation = pose.rotation = rotation;
    isPlaced.rotation = true;
    targetRotation.reset();
    Wake();
}

void Body::Show(const RigidPose& shownPose, bool isQuiet) {
    if (std::exchange(written, shownPose) == shownPose) return;
    Transform& transform = owner.GetTransform();
    isShowing = isQuiet;
    transform.SetPose(shownPose.position, shownPose.rotation);
    isShowing = false;
    // Read back, since passing through the parents' transforms may round the pose, and
    // AdoptTransform would take the difference for somebody's write.
    shown = {transform.GetPosition(), transform.GetRotation()};
    shownVersion = transform.PoseVersion();
    // A transform that nobody has read since it moved tells nobody of its next move.
    if (isQuiet) {
        for (const Fixture* fixture : fixtures) fixture->collider.GetTransform().PoseVersion();
    }
}

void Body::ShowBetweenSteps(float fraction) {
    if (previous == pose || fraction >= 1.0f) return Show(pose, true);
    Show({Math::Lerp(previous.position, pose.position, fraction),
          Math::Slerp(previous.rotation, pose.rotation, fraction)},
         true);
}

void Body::BeginStep(float step) {
    if (!IsAwake()) return;
    // A dynamic body that was moved since the last step is drawn as coming from where that left it.
    stepStart = {isPlaced.position ? pose.position : settled.position,
                 isPlaced.rotation ? pose.rotation : settled.rotation};
    isPlaced = {};
    isTreadmill = false;
    if (!IsDynamic()) return PlanMove(step);
    // Drag of 0.5 and a step of 0.02 keep 0.99 of the speed. The clamp makes heavy drag stop the
    // body, not reverse it.
    velocity *= Math::Clamp01(1.0f - owner.drag * step);
    angularVelocity *= Math::Clamp01(1.0f - owner.angularDrag * step);
}

void Body::PlanMove(float step) {
    const RigidPose target{targetPosition.value_or(pose.position), targetRotation.value_or(pose.rotation)};
    velocity = (target.ToWorld(localCenter) - CenterOfMass()) / step;
    angularVelocity = TurnBetween(pose.rotation, target.rotation) / step;
    if (target == pose) return;
    Wake();
    // The body was set back and then told to move to where the last step left it. It stays there,
    // but keeps the velocity of the move for what it touches.
    isTreadmill = target == settled;
    if (isTreadmill) stepStart = pose = settled;
}

void Body::Accelerate(Vec3 gravity, float seconds) {
    if (!IsDynamic()) return;
    velocity += (owner.useGravity ? acceleration + gravity : acceleration) * seconds;
    angularVelocity =
        Math::ClampLength(angularVelocity + angularAcceleration * seconds, owner.maxAngularVelocity);
}

void Body::LoadSolver() {
    if (std::exchange(isLoadedAsleep, !IsAwake()) && !IsAwake()) return;
    const float mass = IsDynamic() ? 1.0f / InverseMass() : 0.0f;
    loaded = ToBullet(RigidPose{CenterOfMass(), pose.rotation});
    solverBody.setMassProps(mass, ToBullet(unitInertia * mass));
    // Must follow setMassProps, which marks a body of zero mass as static; this replaces that mark
    // with the kinematic one.
    solverBody.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    solverBody.setWorldTransform(loaded);
    solverBody.updateInertiaTensor();
    solverBody.setLinearVelocity(ToBullet(velocity));
    solverBody.setAngularVelocity(ToBullet(angularVelocity));
}

void Body::ReadSolver() {
    if (!IsDynamic()) return;
    velocity = FromBullet(solverBody.getLinearVelocity());
    angularVelocity = FromBullet(solverBody.getAngularVelocity());
    const btTransform& pushedOut = solverBody.getWorldTransform();
    // An untouched pose is not converted back, so rounding cannot make it creep.
    if (pushedOut == loaded) return;
    pose.rotation = Math::Normalized(FromBullet(pushedOut.getRotation()));
    pose.position = FromBullet(pushedOut.getOrigin()) - pose.rotation * localCenter;
}

void Body::Advance(float seconds) {
    if (isTreadmill) return;
    const Vec3 lever = pose.rotation * localCenter;
    pose.rotation = Turned(pose.rotation, angularVelocity * seconds);
    // The body turns about its centre of mass, so the origin swings round it. With the centre at
    // (1, 0, 0), half a turn about z shifts the origin by 2 along x.
    pose.position += velocity * seconds + (lever - pose.rotation * localCenter);
}

void Body::EndStep(float step) {
    // A kinematic body lands exactly on its target, without the rounding of Advance.
    pose = {targetPosition.value_or(pose.position), targetRotation.value_or(pose.rotation)};
    targetPosition.reset();
    targetRotation.reset();
    acceleration = angularAcceleration = {};
    settled = pose;
    previous = stepStart;
    Show(pose, true);

    const bool isStill = Math::Length(velocity) < stillSpeed && Math::Length(angularVelocity) < stillSpeed;
    idleTime = isStill ? idleTime + step : 0.0f;
    if (IsAwake()) return;
    // BeginStep skips sleepers, so what it would refresh must be left at rest here. With
    // `previous` equal to `pose`, drawing needs no blending either.
    velocity = angularVelocity = {};
    previous = stepStart = pose;
    isTreadmill = false;
}

}  // namespace Brimo
