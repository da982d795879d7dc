#pragma once

#include "geometry/mesh/Slice2D.h"

namespace Brimo {

struct Point3D {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec2 fixedUV;
    float lengthwisePosition = 0.0f;  ///< Distance along its edge from the first point.
    float centerwisePosition = 0.0f;  ///< The same from the edge's virtual centre.
};

/// An edge of a cross-section, placed in a piece's space.
struct Edge3D {
    std::string tag;
    int subMeshIndex = 0;
    float advancementForward = 0.0f;    ///< Distance from the previous edge of its strip.
    float advancementBackwards = 0.0f;  ///< Distance to the next one.
    float length = 0.0f;
    int textureDirection = 1;  ///< -1 where v falls along the strip.
    std::vector<Point3D> points;

    explicit Edge3D(const Edge2D& edge2D) : tag(edge2D.tag), subMeshIndex(edge2D.subMeshIndex) {}

    int GetPointsCount() const { return static_cast<int>(points.size()); }
    const Point3D& GetPoint(int index) const { return points.at(index); }
    void AddPoint(const Point3D& point) { points.push_back(point); }
    void RemovePoint(int index) {
        if (index >= 0 && index < GetPointsCount()) points.erase(points.begin() + index);
    }
};

/// All the placements of one edge, from the rear end of a piece to its front.
using Strip = std::vector<Edge3D>;

/// The cross-section at one end of a piece, from which a neighbour continues the texture.
struct Slice3D {
    std::vector<Edge3D> edges;

    void AddEdge(const Edge3D& edge) { edges.push_back(edge); }
    const Edge3D& GetEdge(std::size_t index) const { return edges.at(index); }
};

}  // namespace Brimo
