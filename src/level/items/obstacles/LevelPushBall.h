#pragma once

#include "level/items/obstacles/LevelObstacle.h"

namespace Brimo {

/// A loose ball. Its one surface is its skin: u runs round it and v from the bottom to the top.
class LevelPushBall : public LevelObstacle {
public:
    static constexpr float density = 5.0f;

    float size = 1.0f;  ///< Its diameter.

    void Init() override { LevelItem::Init(); }
    void Refresh() override;
    void PrepareForGame() override;
    Vec2 GetSurfaceDefaultRelativePosition(int) override { return {}; }
    OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) override;
    int GetSurfacesCount() const override { return 1; }
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override { Require(size > 0.0f, "size must be above 0"); }
};

}  // namespace Brimo
