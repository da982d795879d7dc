/*
 * Builds a ribbon of one quad per pair of neighbouring points, widened at right angles to both the
 * line of sight and the run of the points. Width and colour blend from start to end. Points may be
 * local or in the world, but all the geometry is worked out in world space, so widths are not
 * scaled by the transform.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"

namespace Brimo {

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions[index] : GetTransform().TransformPoint(positions[index]);
}

Bounds LineRenderer::GetBounds() const {
    // The ribbon may turn any way to face a camera, so each point gets half the larger width in
    // all directions.
    const float reach = std::max(startWidth, endWidth) * 0.5f;
    Bounds bounds;
    for (std::size_t i = 0; i < positions.size(); ++i)
        bounds.Include({WorldPoint(i) - reach, WorldPoint(i) + reach});
    return bounds;
}

void LineRenderer::DescribeFields(Fields& fields) {
    Renderer::DescribeFields(fields);
    fields("positions", positions);
    fields("useWorldSpace", useWorldSpace);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
}

void LineRenderer::AddBatches(const Camera* camera, BatchList& list) {
    // Also guards the arithmetic below: no points would wrap the last index round, and a single
    // one would divide by zero.
    if (positions.size() < 2) return;
    const Transform& eye = camera->GetTransform();
    const std::size_t last = positions.size() - 1;
    const auto edge = [&](std::size_t i, float v) {
        // Progress goes by index, not by length, so unevenly spaced points stretch the texture.
        // With three points and widths 1 and 3, the middle one has 0.5 and a width of 2.
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 point = WorldPoint(i);
        // An inner point takes its direction from both neighbours, an end point from its only one.
        // The quads that meet at a point therefore share the same edge and leave no gap.
        const Vec3 along = WorldPoint(std::min(i + 1, last)) - WorldPoint(i > 0 ? i - 1 : 0);
        const Vec3 sight = camera->orthographic ? eye.Forward() : point - eye.GetPosition();
        const Vec3 across = Math::Normalized(Math::Cross(sight, along)) * Math::Lerp(startWidth, endWidth, t);
        return BatchVertex{point + across * (v - 0.5f), Math::Lerp(startColor, endColor, t), {t, v}};
    };
    list.Use(FirstMaterial());
    for (std::size_t i = 0; i < last; ++i)
        list.AddQuad(edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0));
}

}  // namespace Brimo
