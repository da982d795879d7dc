#pragma once

#include "content/kit/MeshBuilder.h"

namespace Brimo {

/// Builds the parts of a sphere whose axle is x. Places on it are in degrees: `side` runs from the tread (0)
/// to the right hub (90), and `turn` round the axle from the top (0) over the front (90).
class SphereBuilder : public MeshBuilder {
public:
    /// Where a plate begins and ends, as turns, at a share of the way across it.
    using Span = std::function<Vec2(float)>;

    static constexpr float radius = 0.5f;

    static Vec3 Direction(float side, float turn);
    /// Paint that shines by itself.
    static constexpr Color Glow(Color color) { return color.WithAlpha(0.0f); }

    SphereBuilder& Use(Color color);
    /// A ring of the surface at `height` from the centre, with edges that drop by `thickness`.
    SphereBuilder& Band(float fromSide, float toSide, float height, float thickness = 0.0f);
    /// A raised piece of the surface. `steps` counts its quads across and round.
    SphereBuilder& Plate(Vec2 sides, const Span& turns, float height, float thickness, glm::ivec2 steps);
    /// A plate between fixed turns, which shift by `sweep` on the way across.
    SphereBuilder& Plate(Vec2 sides, Vec2 turns, float sweep, float height, float thickness);
    /// A profile of (radius, x) turned round the axle; it runs towards the right hub.
    SphereBuilder& Hub(const std::vector<Vec2>& profile, int segments = 24);
    /// A raised convex tile whose corners are directions, clockwise from outside.
    SphereBuilder& Tile(const std::vector<Vec3>& corners, float height, float thickness);
    /// Runs `build` `count` times round the axle, on both sides.
    SphereBuilder& Pattern(int count, const std::function<void(int)>& build);
};

}  // namespace Brimo
