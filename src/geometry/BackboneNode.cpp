/*
 * Builds a node's rotation from a direction and a roll, blends two nodes field by field, and lists
 * the fields with those of the base pose between the distances and the width.
 */
#include "geometry/BackboneNode.h"

#include "engine/core/Fields.h"

namespace Brimo {

Quat BackboneNode::CalculateRotation(Vec3 forward, float twist, Vec3 up) {
    // The twist is the right-hand factor, so it turns about the node's own forward axis and leaves
    // the direction unchanged.
    return Math::LookRotation(forward, up) * Math::AngleAxis(twist, Dir::forward);
}

BackboneNode BackboneNode::Lerp(const BackboneNode& nodeA, const BackboneNode& nodeB, float t) {
    if (t < 0.0f) return nodeA;
    if (t > 1.0f) return nodeB;
    // Distances of 2 and 4 at `t` = 0.25 blend to 2.5.
    return {OrientedPoint::Lerp(nodeA, nodeB, t), Math::Lerp(nodeA.t, nodeB.t, t),
            Math::Lerp(nodeA.distanceTo0, nodeB.distanceTo0, t),
            Math::Lerp(nodeA.distanceTo1, nodeB.distanceTo1, t), Math::Lerp(nodeA.width, nodeB.width, t)};
}

void BackboneNode::DescribeFields(Fields& fields) {
    fields("t", t);
    fields("distanceTo0", distanceTo0);
    fields("distanceTo1", distanceTo1);
    OrientedPoint::DescribeFields(fields);
    fields("width", width);
}

}  // namespace Brimo
