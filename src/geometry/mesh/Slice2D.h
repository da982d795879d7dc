#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Brimo {

/// How u runs across an edge. Along the strip, v counts distance.
enum class UVMapping {
    None,
    Tiled,
    LengthwiseStreched,
    LengthwiseLeft,
    LengthwiseRight,
    LengthwiseCenter,
    VirtualCentered,
    FixedU
};

/// The roles that generators know an edge by.
namespace EdgeTag {
inline constexpr std::string_view top = "top";
inline constexpr std::string_view marginLeft = "margin left";
inline constexpr std::string_view marginRight = "margin right";
inline constexpr std::string_view bottom = "bottom";
inline constexpr std::string_view loop = "loop";  ///< Closes back onto its first point.
}  // namespace EdgeTag

/// A point of a cross-section: x runs across the piece and y up.
struct Point2D {
    Vec2 relativePosition;  ///< x in half-widths, y in units.
    Vec2 offsetPosition;    ///< Units, added after scaling.
    Vec2 normal2D;
    Vec2 fixedUV;

    static Point2D Zero() { return {}; }
};

/// A polyline of a cross-section, with one submesh and one texture rule.
struct Edge2D {
    std::string tag;
    int subMeshIndex = 0;
    UVMapping uvMapping = UVMapping::None;
    Vec2 uvScale{1.0f};
    /// A point that only marks the middle of the texture and gets no vertex; -1 for none.
    int virtualCenterIndex = -1;
    /// Unless set, u is mirrored in a strip that is textured backwards.
    bool reverseMirroing = false;
    std::vector<Point2D> points;

    /// For moving the points of: `reverseMirroing` is not carried over.
    Edge2D Copy() const {
        Edge2D copy = *this;
        copy.reverseMirroing = false;
        return copy;
    }
    int GetPointsCount() const { return static_cast<int>(points.size()); }
    Point2D& GetPoint(int index) { return points.at(index); }
    const Point2D& GetPoint(int index) const { return points.at(index); }
    void AddPoint(const Point2D& point) { points.push_back(point); }
};

/// A cross-section to sweep along a backbone.
struct Slice2D {
    int subMeshCount = 0;
    std::vector<Edge2D> edges;

    const std::vector<Edge2D>& GetEdges() const { return edges; }
    void SetEdges(std::vector<Edge2D> value) { edges = std::move(value); }
};

}  // namespace Brimo
