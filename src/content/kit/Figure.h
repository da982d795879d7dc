#pragma once

#include <functional>
#include <vector>

#include "engine/core/Shapes.h"

namespace Brimo {

/// A flat shape for a `Painter`, given by the distance to its edge: negative inside. Angles are degrees,
/// anticlockwise from +x; lines have round ends.
struct Figure {
    std::function<float(Vec2)> distance;
    Vec2 min;  ///< Nothing of it lies outside these two.
    Vec2 max;

    static Figure Circle(Vec2 center, float radius);
    static Figure Oval(Vec2 center, Vec2 radii);
    static Figure Box(Rect rect, float cornerRadius = 0.0f);
    static Figure Polygon(std::vector<Vec2> corners);
    /// A point, or a corner, is straight up.
    static Figure Star(Vec2 center, float radius, float innerRadius, int points = 5);
    static Figure Regular(Vec2 center, float radius, int corners);
    static Figure Line(std::vector<Vec2> points, float width);
    static Figure Ring(Vec2 center, float radius, float width);
    static Figure Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width);

    /// Larger all round, with rounded corners; smaller for a negative amount.
    Figure Grown(float amount) const;
    /// A line along its edge.
    Figure Outline(float width) const;
    Figure Moved(Vec2 offset) const;
    Figure Rotated(Vec2 pivot, float degrees) const;
    Figure Scaled(Vec2 pivot, float factor) const;

    /// Union, intersection and difference.
    Figure operator|(const Figure& other) const;
    Figure operator&(const Figure& other) const;
    Figure operator-(const Figure& other) const;
};

}  // namespace Brimo
