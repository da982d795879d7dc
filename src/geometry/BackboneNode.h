#pragma once

#include "geometry/OrientedPoint.h"

namespace Brimo {

/// A sample of a backbone: +z runs along the spine and +y is up, with the twist applied.
struct BackboneNode : OrientedPoint {
    float t = 0.0f;
    float distanceTo0 = 0.0f;  ///< Arc length from the start.
    float distanceTo1 = 0.0f;  ///< Arc length to the end.
    float width = 0.0f;

    /// Looks along `forward`, rolled by `twist` degrees.
    static Quat CalculateRotation(Vec3 forward, float twist, Vec3 up = Dir::up);
    /// `t` is clamped.
    static BackboneNode Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t);

    void DescribeFields(Fields& fields);
};

}  // namespace Brimo
