/*
 * Describes the track's cross-section as polylines for the visible mesh and as one closed loop for
 * the collider. Across the track, points are placed in half-widths, while depth and margin are
 * offsets in units, so a wider piece keeps its thickness and margins. The outlines run clockwise,
 * seen with x to the right and y up.
 */
#include "geometry/mesh/ShapeFactory2D.h"

#include "geometry/LevelEditorConfig.h"

namespace Brimo::ShapeFactory2D {
namespace {

constexpr float depth = -LevelEditorConfig::terrainHeight;
// The keel reaches half as deep again as the slab: a height of 2 would put it at -3.
constexpr float keelDepth = depth * 1.5f;
constexpr float margin = LevelEditorConfig::terrainMargin;
/// A little under one repeat across a band, so that its two borders do not bleed into each other.
constexpr float bandScale = 2.5f * 0.99f;

constexpr Vec2 facingLeft{-1, 0}, facingRight{1, 0}, facingUp{0, 1}, facingDown{0, -1};

Point2D Point(float relativeX, Vec2 offset, Vec2 normal, float fixedU = 0.0f) {
    return {{relativeX, 0.0f}, offset, normal, {fixedU, 0.0f}};
}

/// A wall or a margin; the two sides of the track mirror each other's texture.
Edge2D Band(std::string_view tag, int subMeshIndex, Point2D first, Point2D second) {
    // The sign of u comes from the first point's side: x = -1 gives 2.475 and x = 1 gives -2.475.
    // Both points must therefore lie on the same side.
    return {.tag = std::string(tag),
            .subMeshIndex = subMeshIndex,
            .uvMapping = UVMapping::LengthwiseCenter,
            .uvScale = {-first.relativePosition.x * bandScale, bandScale},
            .reverseMirroing = true,
            .points = {first, second}};
}

}  // namespace

// The edges must stay in the order of TerrainEdge. Neighbouring edges repeat their shared point
// with a different normal, which keeps the crease sharp. The bottom runs from right to left with u
// close to (1 - x) / 2, so 0.34375 gets 0.328125, and even the keel's slopes keep a normal that
// points straight down.
Slice2D GetTerrainMesh() {
    const Point2D leftInset = Point(-1, {margin, 0}, facingUp);
    const Point2D rightInset = Point(1, {-margin, 0}, facingUp);
    return {4,
            {
                Band("", 0, Point(-1, {0, depth}, facingLeft), Point(-1, {0, 0}, facingLeft)),
                Band("", 0, Point(1, {0, 0}, facingRight), Point(1, {0, depth}, facingRight)),
                Band(EdgeTag::marginLeft, 1, Point(-1, {0, 0}, facingUp), leftInset),
                Band(EdgeTag::marginRight, 1, rightInset, Point(1, {0, 0}, facingUp)),
                {.tag = std::string(EdgeTag::top),
                 .subMeshIndex = 2,
                 .uvMapping = UVMapping::VirtualCentered,
                 .uvScale = {0.25f, 0.25f},
                 .virtualCenterIndex = 1,
                 .points = {leftInset, Point2D::Zero(), rightInset}},
                {.tag = std::string(EdgeTag::bottom),
                 .subMeshIndex = 3,
                 .uvMapping = UVMapping::FixedU,
                 .points = {Point(1, {0, depth}, facingDown, 0.0f),
                            Point(0.34375f, {0, depth}, facingDown, 0.328125f),
                            Point(0.2755f, {0, keelDepth}, facingDown, 0.359375f),
                            Point(0, {0, keelDepth}, facingDown, 0.5f),
                            Point(-0.2755f, {0, keelDepth}, facingDown, 0.640625f),
                            Point(-0.34375f, {0, depth}, facingDown, 0.671875f),
                            Point(-1, {0, depth}, facingDown, 1.0f)}},
            }};
}

// The keel is left out, so the underside is flat at `depth`. The four corners are single points
// with diagonal normals, and the loop tag stands for the side from the last point back to the
// first.
Slice2D GetTerrainCollider() {
    Edge2D loop{.tag = std::string(EdgeTag::loop)};
    loop.AddPoint(Point(-1, {0, 0}, {-1, 1}));
    loop.AddPoint(Point(1, {0, 0}, {1, 1}));
    loop.AddPoint(Point(1, {0, depth}, {1, -1}));
    loop.AddPoint(Point(-1, {0, depth}, {-1, -1}));
    Slice2D shape{.subMeshCount = 1};
    shape.SetEdges({loop});
    return shape;
}

}  // namespace Brimo::ShapeFactory2D
