/*
 * Stores a hinge's settings and registers the joint with the physics world while it is enabled.
 * The angle is asked of that world each time, not kept here.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/private/PhysicsWorld.h"

namespace Brimo {

void JointLimits::DescribeFields(Fields& fields) {
    fields("min", min);
    fields("max", max);
}

void JointMotor::DescribeFields(Fields& fields) {
    fields("targetVelocity", targetVelocity);
    fields("force", force);
}

float HingeJoint::Angle() const {
    return PhysicsWorld::Get().AngleOf(*this);
}

void HingeJoint::DescribeFields(Fields& fields) {
    fields("anchor", anchor);
    fields("axis", axis);
    // Limits and motor are described even while their switches are off, so their values are not
    // lost.
    fields("useLimits", useLimits);
    fields("limits", limits);
    fields("useMotor", useMotor);
    fields("motor", motor);
}

void HingeJoint::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void HingeJoint::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace Brimo
