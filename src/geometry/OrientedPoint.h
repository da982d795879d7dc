/*
 * Moves points and directions between a local frame and the world. Points take the rotation and
 * the translation, directions the rotation alone, so a normal does not depend on where the frame
 * stands.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Brimo {

class Fields;

/// A position with an orientation, at unit scale: +z is its forward and +y its up.
struct OrientedPoint {
    Vec3 position;
    Quat rotation;

    static OrientedPoint Zero() { return {}; }
    /// `t` is clamped.
    static OrientedPoint Lerp(const OrientedPoint& nodeA, const OrientedPoint& nodeB, float t);

    Vec3 Up() const { return rotation * Dir::up; }
    Vec3 Forward() const { return rotation * Dir::forward; }
    // Forward is read from the old rotation before that is replaced.
    void SetUp(Vec3 up) { rotation = Math::LookRotation(Forward(), up); }
    void SetForward(Vec3 forward) { rotation = Math::LookRotation(forward, Up()); }

    Mat4 LocalToWorldMatrix() const { return Math::TRS(position, rotation, Vec3(1.0f)); }
    Vec3 TransformPoint(Vec3 point) const { return position + rotation * point; }
    // Undoes TransformPoint in reverse order: the translation comes off first, then the rotation.
    Vec3 InverseTransformPoint(Vec3 point) const { return InverseTransformDirection(point - position); }
    Vec3 TransformDirection(Vec3 direction) const { return rotation * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Math::Inverse(rotation) * direction; }

    std::string ToString() const;
    void DescribeFields(Fields& fields);
};

}  // namespace Brimo
