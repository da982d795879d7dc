/*
 * Blends two oriented points, prints one as a position with Euler angles, and lists its two stored
 * members under the names they are described by.
 */
#include "geometry/OrientedPoint.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"

namespace Brimo {
namespace {

std::string VectorText(Vec3 v) {
    // Adding zero turns -0 into 0.
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
}

}  // namespace

OrientedPoint OrientedPoint::Lerp(const OrientedPoint& nodeA, const OrientedPoint& nodeB, float t) {
    // Outside 0 to 1 the nearer node comes back unchanged, so a t of -0.2 gives nodeA and nothing
    // is extrapolated.
    if (t < 0.0f) return nodeA;
    if (t > 1.0f) return nodeB;
    return {Math::Lerp(nodeA.position, nodeB.position, t), Math::Lerp(nodeA.rotation, nodeB.rotation, t)};
}

std::string OrientedPoint::ToString() const {
    return fmt::format("[OrientedPoint: position={}, eulerAngles={}]", VectorText(position),
                       VectorText(Math::EulerAngles(rotation)));
}

void OrientedPoint::DescribeFields(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
}

}  // namespace Brimo
