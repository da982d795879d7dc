#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Degrees from the rest pose.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;

    void DescribeFields(Fields& fields);
};

struct JointMotor {
    float targetVelocity = 0.0f;  ///< Degrees a second.
    float force = 0.0f;           ///< The greatest torque that it spends on reaching that.

    void DescribeFields(Fields& fields);
};

/// Pins the `Rigidbody` on its object to the world, so that it can only turn about one axis. The rest
/// pose, the anchor and the axis are those of its first step.
class HingeJoint : public Component {
public:
    Vec3 anchor;  ///< In the object's space, as is the axis.
    Vec3 axis = Dir::right;
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;

    /// Degrees turned about the axis from the rest pose, -180..180.
    float Angle() const;

    void DescribeFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brimo
