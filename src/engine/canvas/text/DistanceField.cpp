#include "engine/canvas/text/DistanceField.h"

#include "engine/core/Shapes.h"

namespace Brimo {

namespace {

/// What the edges seen so far say of one pixel.
struct Sample {
    float sqrDistance;
    /// Summed along a row from the left, this is how often the outline winds round the pixel.
    int windingStep = 0;
};

/// The ends are measured from the middle of the first pixel.
void AddEdge(std::vector<Sample>& samples, glm::ivec2 size, Vec2 from, Vec2 to, int spread) {
    const Vec2 along = to - from;
    const Vec2 toShare = along / std::max(Math::SqrLength(along), 1e-12f);
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to)) - spread, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to)) + spread, size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        Sample* const row = &samples[y * size.x];
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) - from;
            const Vec2 gap = offset - along * Math::Clamp01(Math::Dot(offset, toShare));
            row[x].sqrDistance = std::min(row[x].sqrDistance, Math::SqrLength(gap));
        }
        if ((from.y > y) == (to.y > y)) continue;
        const int firstBeyond = Math::CeilToInt(from.x + along.x * (y - from.y) / along.y);
        row[Math::Clamp(firstBeyond, 0, size.x - 1)].windingStep += along.y > 0.0f ? 1 : -1;
    }
}

}  // namespace

DistanceField DistanceField::Of(std::span<const Edge> outline, int spread) {
    Bounds bounds;
    for (const Edge& edge : outline) bounds.Include(Vec3(edge.from, 0.0f));
    if (bounds.IsEmpty()) return {};

    DistanceField field;
    field.corner = glm::ivec2(glm::floor(Vec2(bounds.min))) - spread;
    field.size = glm::ivec2(glm::ceil(Vec2(bounds.max))) + spread - field.corner;
    std::vector<Sample> samples(field.size.x * field.size.y, {static_cast<float>(spread * spread)});
    const Vec2 origin = Vec2(field.corner) + 0.5f;
    for (const Edge& edge : outline)
        AddEdge(samples, field.size, edge.from - origin, edge.to - origin, spread);

    // A closed outline leaves the winding at 0 by the end of each row.
    int winding = 0;
    field.pixels.reserve(samples.size());
    for (const Sample& sample : samples) {
        winding += sample.windingStep;
        const float depth = std::sqrt(sample.sqrDistance) / spread * (winding != 0 ? 1.0f : -1.0f);
        field.pixels.push_back(static_cast<std::uint8_t>(128.0f + 127.5f * depth));
    }
    return field;
}

}  // namespace Brimo
