#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace Brimo {

/// A sprite, or without one a plain rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    /// A radial fill starts at the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    /// Keeps the sprite's shape, centred in the rectangle. Not for sliced images.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    /// Fills from the right, from the top or anticlockwise.
    bool fillReversed = false;
    /// Scales the borders of a sliced image.
    float borderScale = 1.0f;

    /// A sprite of 100 pixels per unit has one pixel to a unit of the canvas.
    Vec2 NativeSize() const;
    void SetNativeSize() { GetRectTransform().SetSize(NativeSize()); }

    void BuildMesh(BatchList& mesh) override;
    float PreferredWidth() const override { return type == Type::Sliced ? 0.0f : NativeSize().x; }
    float PreferredHeight() const override { return type == Type::Sliced ? 0.0f : NativeSize().y; }
    void DescribeFields(Fields& fields) override;

private:
    Rect DrawnArea() const;
    void AddSlices(BatchList& mesh, const Rect& uv) const;
    void AddLinearFill(BatchList& mesh, const Rect& uv) const;
    void AddRadialFill(BatchList& mesh, const Rect& uv) const;
};

}  // namespace Brimo
