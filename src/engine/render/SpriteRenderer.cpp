/*
 * Draws a sprite as a single quad that lies in its object's plane, so unlike a particle it does
 * not turn to the camera.
 */
#include "engine/render/SpriteRenderer.h"

namespace Brimo {

Bounds SpriteRenderer::GetBounds() const {
    return sprite ? sprite->GetBounds().Transformed(GetTransform().LocalToWorld()) : Bounds();
}

void SpriteRenderer::DescribeFields(Fields& fields) {
    Renderer::DescribeFields(fields);
    fields("sprite", sprite);
    fields("color", color);
}

void SpriteRenderer::AddBatches(const Camera*, BatchList& list) {
    // Nothing would show, so no quad is added.
    if (color.a <= 0.0f) return;
    const Bounds box = sprite->GetBounds();
    const Rect uv = sprite->UvRect();
    // One place from 0 to 1 picks both the point in the box and the point in the texture, so the
    // two cannot come apart.
    const auto corner = [&](Vec2 at) {
        return BatchVertex{GetTransform().TransformPoint(box.min + box.Size() * Vec3(at, 0.0f)), color,
                           uv.Min() + uv.Size() * at};
    };
    list.Use(FirstMaterial(), sprite->texture.get());
    list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

}  // namespace Brimo
