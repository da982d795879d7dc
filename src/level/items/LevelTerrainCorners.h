#pragma once

#include "level/items/LevelTerrainPiece.h"

namespace Brimo {

/// A short flat piece of terrain whose outline is made of quarter circles. Its two surfaces are points.
class LevelTerrainCorners : public LevelTerrainPiece {
public:
    float cornerRadius = 1.0f;
    int meshCornerRezolution = 8;  ///< Steps in a quarter circle.
    int colliderCornerRezolution = 3;

    OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) override;
    int GetSurfacesCount() const override { return 2; }
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;
    std::vector<TrackPoint> CenterLine() override;

protected:
    /// From surface 0 to surface 1.
    virtual float Length() const = 0;
};

}  // namespace Brimo
