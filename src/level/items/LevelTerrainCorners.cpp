/*
 * Provides what the pieces with rounded corners have in common: where their ends are, a center
 * line and the limits of their settings. Surface 0 lies at the origin and surface 1 lies Length()
 * ahead of it, so a derived class places its far end by that one number.
 */
#include "level/items/LevelTerrainCorners.h"

#include "geometry/LevelEditorConfig.h"

namespace Brimo {
namespace {

constexpr int mostCornerSteps = 64;

}  // namespace

// The relative position is ignored, as a surface is a single point here. An index other than 1
// gives the origin.
OrientedPoint LevelTerrainCorners::GetSurfacePoint(int surfaceIndex, Vec2, Space relativeTo) {
    const OrientedPoint farEnd = TurnedAround({Dir::forward * Length(), Quat()});
    return InSpace(surfaceIndex == 1 ? farEnd : OrientedPoint::Zero(), relativeTo);
}

std::vector<TrackPoint> LevelTerrainCorners::CenterLine() {
    std::vector<TrackPoint> line;
    // The piece is flat and straight, so its two ends describe the whole line.
    for (const int surface : {0, 1}) {
        const OrientedPoint end = GetVisualAnchoringPoint(surface);
        line.push_back({end.position, end.Up(), GetWidthAt(surface, surfaceCenter)});
    }
    return line;
}

void LevelTerrainCorners::CheckSettings() {
    for (const int steps : {meshCornerRezolution, colliderCornerRezolution})
        Require(steps >= 1 && steps <= mostCornerSteps,
                fmt::format("a resolution must be 1 to {}", mostCornerSteps));
    Require(cornerRadius >= LevelEditorConfig::terrainMargin,
            fmt::format("cornerRadius must be at least {}, the margin's width",
                        LevelEditorConfig::terrainMargin));
}

void LevelTerrainCorners::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("cornerRadius", cornerRadius);
    fields("meshCornerRezolution", meshCornerRezolution);
    fields("colliderCornerRezolution", colliderCornerRezolution);
}

}  // namespace Brimo
