/*
 * Builds the mesh of an image in one of four ways: a plain rectangle, nine slices, or a linear or
 * radial fill. Each cuts the rectangle and the texture coordinates in the same proportions, so a
 * fill uncovers the picture instead of squeezing it. The drawn area comes from the RectTransform,
 * fitted to the sprite's shape where that is asked for.
 */
#include "engine/canvas/Image.h"

namespace Brimo {

namespace {

constexpr float referencePixelsPerUnit = 100.0f;

}  // namespace

// A sprite 200 pixels wide at 50 pixels per unit gives 200 * 100 / 50 = 400. Without a sprite the
// size is 0.
Vec2 Image::NativeSize() const {
    return sprite ? sprite->rect.Size() * (referencePixelsPerUnit / sprite->pixelsPerUnit) : Vec2(0.0f);
}

void Image::BuildMesh(BatchList& mesh) {
    const Rect uv = sprite ? sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    mesh.Use(material.get(), sprite ? sprite->texture.get() : nullptr);
    // Slicing needs the sprite's borders, so without a sprite the plain rectangle is drawn. So is
    // a fill of 1 or more.
    if (type == Type::Sliced && sprite) {
        AddSlices(mesh, uv);
    } else if (type == Type::Filled && fillAmount < 1.0f) {
        fillMethod == FillMethod::Radial ? AddRadialFill(mesh, uv) : AddLinearFill(mesh, uv);
    } else {
        AddRect(mesh, DrawnArea(), uv, DrawnColor());
    }
}

void Image::DescribeFields(Fields& fields) {
    Graphic::DescribeFields(fields);
    fields("sprite", sprite);
    fields("type", type);
    fields("preserveAspect", preserveAspect);
    fields("fillMethod", fillMethod);
    fields("fillAmount", fillAmount);
    fields("fillReversed", fillReversed);
    fields("borderScale", borderScale);
}

Rect Image::DrawnArea() const {
    const Rect area = GetRectTransform().GetRect();
    const Vec2 shape = NativeSize();
    // A missing or empty sprite has no shape to keep; leaving here also avoids dividing by 0.
    if (!preserveAspect || shape.x <= 0.0f || shape.y <= 0.0f) return area;
    // The smaller ratio fits both ways: 200 by 100 in a 100 by 100 area gives 0.5, so 100 by 50.
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 min = area.Center() - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

// Corners keep their size while the middle stretches. Borders of 30 and 30 on a width of 40 are
// scaled by 40 / 60 to 20 each, which leaves no middle.
void Image::AddSlices(BatchList& mesh, const Rect& uv) const {
    const Rect area = GetRectTransform().GetRect();
    const Vec2 low(sprite->border.x, sprite->border.y);
    const Vec2 high(sprite->border.z, sprite->border.w);
    // Borders that do not fit shrink.
    const Vec2 toUnits = glm::min(Vec2(borderScale * referencePixelsPerUnit / sprite->pixelsPerUnit),
                                  area.Size() / glm::max(low + high, 1.0f));
    const Vec2 toUv = uv.Size() / glm::max(sprite->rect.Size(), 1.0f);
    const auto cuts = [&](const Rect& whole, Vec2 scale) {
        // Four cuts along each axis bound three cells. Texture borders are not shrunk with the
        // others, so the corners still show their whole picture.
        return std::array{whole.Min(), whole.Min() + low * scale, whole.Max() - high * scale, whole.Max()};
    };
    const auto cell = [](const std::array<Vec2, 4>& at, int x, int y) {
        return Rect{at[x].x, at[y].y, at[x + 1].x - at[x].x, at[y + 1].y - at[y].y};
    };
    const auto areaCuts = cuts(area, toUnits);
    const auto uvCuts = cuts(uv, toUv);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) AddRect(mesh, cell(areaCuts, x, y), cell(uvCuts, x, y), DrawnColor());
    }
}

void Image::AddLinearFill(BatchList& mesh, const Rect& uv) const {
    const float amount = Math::Clamp01(fillAmount);
    // Reversed, an amount of 0.3 starts at 0.7 and so ends at the far edge.
    const float start = fillReversed ? 1.0f - amount : 0.0f;
    const auto filled = [&](const Rect& r) {
        return fillMethod == FillMethod::Horizontal
                   ? Rect{r.x + r.width * start, r.y, r.width * amount, r.height}
                   : Rect{r.x, r.y + r.height * start, r.width, r.height * amount};
    };
    AddRect(mesh, filled(DrawnArea()), filled(uv), DrawnColor());
}

void Image::AddRadialFill(BatchList& mesh, const Rect& uv) const {
    const Rect area = DrawnArea();
    // `offset` runs from -1 to 1 about the centre, with 1 on the edge.
    const auto at = [&](Vec2 offset) {
        const Vec2 place = Anchor::center + offset * 0.5f;
        return BatchVertex{
            Vec3(area.Min() + area.Size() * place, 0.0f), DrawnColor(), uv.Min() + uv.Size() * place, {}};
    };
    // Turns count clockwise from the top: 0 points up and 0.25 right. Dividing by the larger part
    // pushes the point out to the square's edge, so 0.125 lands on the corner (1, 1).
    const auto onEdge = [&](float turns) {
        const float angle = turns * 2.0f * Math::pi * (fillReversed ? -1.0f : 1.0f);
        const Vec2 heading(std::sin(angle), std::cos(angle));
        return at(heading / std::max(std::abs(heading.x), std::abs(heading.y)));
    };
    const float end = Math::Clamp01(fillAmount);
    // A quad for each quarter, whose third corner is the image's.
    for (int quarter = 0; quarter * 0.25f < end; ++quarter) {
        const float start = quarter * 0.25f;
        // With a fill of 0.3, the second quad starts at 0.25 and its last two corners meet at 0.3,
        // which leaves a triangle.
        mesh.AddQuad(at({}), onEdge(start), onEdge(std::min(start + 0.125f, end)),
                     onEdge(std::min(start + 0.25f, end)));
    }
}

}  // namespace Brimo
