#pragma once

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/private/Body.h"

namespace Brimo {

/// A `HingeJoint` that has taken hold of its body, at the pose that the body had then.
class Hinge {
public:
    Hinge(const HingeJoint& joint, Body& body, btRigidBody& scenery);

    /// The constraint, with the joint's present limits and motor, for a sub-step of that length.
    btTypedConstraint& Prepare(float seconds);
    float Angle() const;

    const HingeJoint& joint;
    Body& body;

private:
    Quat restRotation;
    Vec3 worldAxis;
    btHingeConstraint constraint;
};

}  // namespace Brimo
