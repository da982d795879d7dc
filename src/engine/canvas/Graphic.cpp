/*
 * Enters each enabled graphic in its RectTransform's `parts`, where the batcher finds it without a
 * search, and gives derived classes tinting and a textured rectangle to build their meshes from.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"

namespace Brimo {

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::DescribeFields(Fields& fields) {
    fields("color", color);
    fields("material", material);
    fields("raycastTarget", raycastTarget);
}

void Graphic::OnEnable() {
    // The graphic enabled last takes the place, even when the error is logged.
    if (std::exchange(GetRectTransform().parts.graphic, this)) Log::Error("'{}' has two graphics", GetName());
}

void Graphic::OnDisable() {
    Graphic*& drawn = GetRectTransform().parts.graphic;
    // A graphic that another has replaced must not remove its successor.
    if (drawn == this) drawn = nullptr;
}

// A channel of 0.4 becomes 0.2 with a tint of 0.5, and 0.7 with 1.5, halfway to white. Alpha is
// only multiplied.
Color Graphic::Tinted(Color base, Color tint) {
    const auto apply = [](float channel, float factor) {
        return factor > 1.0f ? Math::Lerp(channel, 1.0f, factor - 1.0f) : channel * factor;
    };
    return {apply(base.r, tint.r), apply(base.g, tint.g), apply(base.b, tint.b), base.a * tint.a};
}

void Graphic::AddRect(BatchList& mesh, const Rect& area, const Rect& uv, Color32 vertexColor,
                      const std::array<Vec4, 4>& extra) {
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    const auto at = [&](Vec2 corner) {
        return BatchVertex{Vec3(area.Min() + area.Size() * corner, 0.0f), vertexColor,
                           uv.Min() + uv.Size() * corner, extra};
    };
    mesh.AddQuad(at(Anchor::bottomLeft), at(Anchor::topLeft), at(Anchor::topRight), at(Anchor::bottomRight));
}

}  // namespace Brimo
