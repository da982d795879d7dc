/*
 * Turns a sprite's pixel rectangle into texture coordinates for sampling and into a flat box in
 * units for placing it.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Fields.h"

namespace Brimo {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name;
    sprite->rect = {0.0f, 0.0f, texture->Size().x, texture->Size().y};
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Moved last, because the name and size above are read through it.
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::UvRect() const {
    // Without a texture size to divide by, the whole range stands in.
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const Vec2 size = texture->Size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

Bounds Sprite::GetBounds() const {
    const Vec2 size = rect.Size() / pixelsPerUnit;
    // 200 by 100 pixels at 100 a unit, with the pivot in the middle, reach from (-1, -0.5) to (1,
    // 0.5).
    return {Vec3(-pivot * size, 0.0f), Vec3((1.0f - pivot) * size, 0.0f)};
}

void Sprite::DescribeFields(Fields& fields) {
    fields("texture", texture);
    fields("rect", rect);
    fields("pivot", pivot);
    fields("border", border);
    fields("pixelsPerUnit", pixelsPerUnit);
}

}  // namespace Brimo
