/*
 * Turns a hinge joint into a Bullet constraint between a body and the scenery. The constructor
 * fixes the rest rotation, the world axis and both frames from the body's pose at that moment,
 * which therefore counts as angle zero. `Prepare` copies in the joint's present limits and motor
 * before a solve, and `Angle` measures the turn since.
 */
#include "engine/physics/private/Hinge.h"

namespace Brimo {
namespace {

/// The joint's frame as seen from the centre of mass. Bullet's hinges turn about z.
RigidPose FrameOnBody(const HingeJoint& joint, const Body& body) {
    const Vec3 anchor = joint.anchor * joint.GetTransform().GetWorldScale();
    return {anchor - body.pose.ToLocal(body.CenterOfMass()), Math::FromToRotation(Dir::forward, joint.axis)};
}

}  // namespace

Hinge::Hinge(const HingeJoint& joint, Body& body, btRigidBody& scenery)
    : joint(joint),
      body(body),
      restRotation(body.pose.rotation),
      worldAxis(restRotation * Math::Normalized(joint.axis)),
      constraint(body.solverBody, scenery, ToBullet(FrameOnBody(joint, body)),
                 ToBullet(RigidPose{body.CenterOfMass(), restRotation} * FrameOnBody(joint, body))) {}

btTypedConstraint& Hinge::Prepare(float seconds) {
    if (joint.useLimits) {
        constraint.setLimit(joint.limits.min * Math::degToRad, joint.limits.max * Math::degToRad);
    } else {
        constraint.setLimit(1.0f, -1.0f);  // Crossed limits are none.
    }
    // Bullet takes the motor's strength as an impulse: a force of 10 over 0.01 s becomes 0.1.
    constraint.enableAngularMotor(joint.useMotor, joint.motor.targetVelocity * Math::degToRad,
                                  joint.motor.force * seconds);
    return constraint;
}

float Hinge::Angle() const {
    const Quat turn = body.pose.rotation * Math::Inverse(restRotation);
    // A quaternion and its negative are the same turn, so the sign of `w` is folded in and the
    // result stays within 180 degrees either way. For a quarter turn, sine and `w` are both 0.707,
    // atan2 gives 45 degrees, and doubling gives 90.
    const float sine = Math::Dot(Vec3(turn.x, turn.y, turn.z), worldAxis) * Math::Sign(turn.w);
    return 2.0f * std::atan2(sine, std::abs(turn.w)) * Math::radToDeg;
}

}  // namespace Brimo
