#pragma once

#include "geometry/OrientedPoint.h"

namespace Brimo::AnchoringSurface {

/// The pose at `relativePosition` (0..1 on each axis) of a rectangle in the x-y plane of `center`.
inline OrientedPoint GetRectangularAnchoringPoint(Vec2 relativePosition, const OrientedPoint& center,
                                                  float width, float height) {
    const Vec2 offset = (relativePosition - 0.5f) * Vec2(width, height);
    return {center.TransformPoint({offset, 0.0f}), center.rotation};
}

}  // namespace Brimo::AnchoringSurface
