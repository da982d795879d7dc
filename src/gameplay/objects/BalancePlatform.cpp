/*
 * Rocks a platform in one of two ways, chosen by `automaticMovement`. On a timetable,
 * `MovingObject` drives it through `PoseAt` and `UpdateObject`; otherwise physics tilts it, and
 * `Settle` counts steps and uses the hinge's motor to level it. The collision handlers tell
 * `Settle` whether anything is on it.
 */
#include "gameplay/objects/BalancePlatform.h"

namespace Brimo {
namespace {
constexpr int stepsBeforeSettling = 10;
// Stops the counter, which would otherwise grow for as long as the platform is left alone.
constexpr int longestWait = 50000;
constexpr float levelEnough = 0.5f;  ///< Degrees.
constexpr float forcePerDegree = 4.0f;
// Reached at a tilt of 5 degrees.
constexpr float greatestForce = 20.0f;
}  // namespace

void BalancePlatform::DescribeFields(Fields& fields) {
    MovingObject::DescribeFields(fields);
    fields("rigidbody", rigidbody);
    fields("platformHinge", platformHinge);
    fields("platformAngle", platformAngle);
    fields("automaticMovement", automaticMovement);
}

void BalancePlatform::Advance() {
    automaticMovement ? MovingObject::Advance() : Settle();
}

OrientedPoint BalancePlatform::PoseAt(float t, int direction) const {
    // With a `platformAngle` of 20 and `Progress` at 0.25, direction -1 gives -10 degrees and
    // direction 1 gives 10.
    const float from = direction < 1 ? -platformAngle : platformAngle;
    return {Vec3(), Math::AngleAxis(Math::Lerp(from, -from, Progress(t, direction)), Dir::right)};
}

void BalancePlatform::UpdateObject(float t, int direction) {
    const Quat rotation = initialRotation * PoseAt(t, direction).rotation;
    IsJumping() ? rigidbody->SetRotation(rotation) : rigidbody->MoveRotation(rotation);
}

void BalancePlatform::OnLevelInit() {
    // Taken before `JumpTo`, since `UpdateObject` turns the platform relative to it.
    initialRotation = GetTransform().GetRotation();
    if (automaticMovement) JumpTo(startT, startDirection);
}

void BalancePlatform::OnLevelReset() {
    if (automaticMovement) return MovingObject::OnLevelReset();
    isActive = activated = false;
    wait = 0;
    rigidbody->SetRotation(initialRotation);
    // Nothing levels it until the level starts, so any swing that was left would tip it over again.
    rigidbody->SetAngularVelocity({});
    platformHinge->useMotor = false;
}

void BalancePlatform::OnCollisionBegin(const Collision&) {
    if (automaticMovement) return;
    // Lets the platform tilt freely under the load.
    platformHinge->useMotor = false;
    activated = true;
    ++contacts;
}

void BalancePlatform::OnCollisionEnd(const Collision&) {
    if (!automaticMovement) contacts = std::max(contacts - 1, 0);
}

void BalancePlatform::Settle() {
    if (contacts == 0 && activated) {
        activated = false;
        // The step that finds it empty counts as the first, so the motor can start on the tenth.
        wait = 1;
    } else if (wait < longestWait) {
        ++wait;
    }
    if (contacts > 0 || wait < stepsBeforeSettling) return;

    const float angle = platformHinge->Angle(), tilt = std::abs(angle);
    platformHinge->useMotor = tilt > levelEnough;
    // The speed opposes the angle and grows with its square: 3 degrees gives -9 with force 12, and
    // -6 degrees gives 36 with force 20.
    platformHinge->motor = platformHinge->useMotor
                               ? JointMotor{-tilt * angle, std::min(forcePerDegree * tilt, greatestForce)}
                               : JointMotor{};
}

}  // namespace Brimo
