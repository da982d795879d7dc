#pragma once

#include <memory>

#include "engine/core/Shapes.h"
#include "engine/render/Texture.h"

namespace Brimo {

/// A rectangle of a texture, with a size in the world.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Rect rect;  ///< Pixels.
    Vec2 pivot{0.5f};
    /// The pixels at the left, bottom, right and top that a sliced image does not stretch.
    Vec4 border;
    float pixelsPerUnit = 100.0f;

    /// The whole of a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    /// `rect` in texture coordinates.
    Rect UvRect() const;
    /// In units, round the pivot.
    Bounds GetBounds() const;

    void DescribeFields(Fields& fields) override;
};

}  // namespace Brimo
