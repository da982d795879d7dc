#pragma once

#include "level/items/LevelItem.h"

namespace Brimo {

/// An item whose level object comes with its template and whose one surface is its origin. Standing on a
/// terrain's top, its +z is up and its +y runs down the track.
class LevelPointItem : public LevelItem {
public:
    OrientedPoint GetSurfacePoint(int, Vec2, Space relativeTo) override {
        return InSpace(OrientedPoint::Zero(), relativeTo);
    }
    int GetSurfacesCount() const override { return 1; }

    /// The world pose of the child "Arrow", where the sphere is placed; nothing when there is none.
    std::optional<OrientedPoint> ArrowPose();

protected:
    Ref<Transform> Arrow();
    /// The arrow's pose, after which the arrow is destroyed.
    std::optional<OrientedPoint> TakeArrow();
};

}  // namespace Brimo
