/*
 * Shapes the parts of a sphere from angles on top of MeshBuilder. Plate gets its points from
 * Direction, while Band draws an arc as a profile that Hub turns round the axle. The methods
 * return the builder so that calls can be chained. Plate and Hub set the placement to the
 * identity, so an earlier At does not carry past them.
 */
#include "content/spheres/SphereBuilder.h"

namespace Brimo {

namespace {

constexpr int bandSegments = 36;

// A full circle gets 36 steps, so 45 degrees need 4.5 and get 5. The smallest span still gets one.
int StepsFor(float degrees) {
    return std::max(Math::CeilToInt(std::abs(degrees) * bandSegments / 360.0f), 1);
}

}  // namespace

Vec3 SphereBuilder::Direction(float side, float turn) {
    // The tilt to the side comes first and the turn second; at a side of 90 the turn then changes
    // nothing.
    return Math::AngleAxis(turn, Dir::right) * Math::AngleAxis(-side, Dir::forward) * Dir::up;
}

SphereBuilder& SphereBuilder::Use(Color color) {
    Paint(color);
    return *this;
}

SphereBuilder& SphereBuilder::Band(float fromSide, float toSide, float height, float thickness) {
    const std::vector<Vec2> arc = Arc({}, height, fromSide, toSide, StepsFor(toSide - fromSide));
    Hub(arc, bandSegments);
    if (thickness <= 0.0f) return *this;
    // Scaling towards the centre lowers an edge by `thickness`: 0.05 at a height of 0.5 gives 0.9.
    const float low = 1.0f - thickness / height;
    return Hub({arc.front() * low, arc.front()}, bandSegments)
        .Hub({arc.back(), arc.back() * low}, bandSegments);
}

SphereBuilder& SphereBuilder::Plate(Vec2 sides, const Span& turns, float height, float thickness,
                                    glm::ivec2 steps) {
    const auto direction = [&](Vec2 at) {
        const Vec2 span = turns(at.x);
        return Direction(Math::Lerp(sides.x, sides.y, at.x), Math::Lerp(span.x, span.y, at.y));
    };
    At(Mat4(1.0f)).Surface(steps.x, steps.y, [&](Vec2 at) { return direction(at) * height; });
    if (thickness <= 0.0f) return *this;

    static constexpr std::array<Vec2, 5> outline{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}};
    for (std::size_t edge = 0; edge < 4; ++edge) {
        // Edges 0 and 2 run across and 1 and 3 round, so each takes the step count of the surface
        // it borders and their vertices meet.
        Surface(steps[static_cast<int>(edge % 2)], 1, [&](Vec2 at) {
            return direction(Math::Lerp(outline[edge], outline[edge + 1], at.x)) *
                   (height - thickness * (1.0f - at.y));
        });
    }
    return *this;
}

SphereBuilder& SphereBuilder::Plate(Vec2 sides, Vec2 turns, float sweep, float height, float thickness) {
    const glm::ivec2 steps(StepsFor(sides.y - sides.x), StepsFor(turns.y - turns.x));
    return Plate(
        sides, [&](float across) { return turns + sweep * across; }, height, thickness, steps);
}

SphereBuilder& SphereBuilder::Hub(const std::vector<Vec2>& profile, int segments) {
    // Lathe's axis is laid along x for this one call.
    At({}, {0.0f, 0.0f, -90.0f}).Lathe(profile, segments).At(Mat4(1.0f));
    return *this;
}

SphereBuilder& SphereBuilder::Tile(const std::vector<Vec3>& corners, float height, float thickness) {
    constexpr float bevel = 0.2f;
    Vec3 center;
    for (const Vec3& corner : corners) center += corner;
    center = Math::Normalized(center);

    std::vector<Vec3> top;
    // The corners must be unit vectors: the top is pulled a fifth of the way to the centre, while
    // the feet stay at the corners themselves.
    for (const Vec3& corner : corners)
        top.push_back(Math::Normalized(Math::Lerp(corner, center, bevel)) * height);
    Face(top);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::size_t next = (i + 1) % corners.size();
        Face({top[i], corners[i] * (height - thickness), corners[next] * (height - thickness), top[next]});
    }
    return *this;
}

SphereBuilder& SphereBuilder::Pattern(int count, const std::function<void(int)>& build) {
    BothSides([&] { Around(Dir::right, count, build); });
    return *this;
}

}  // namespace Brimo
