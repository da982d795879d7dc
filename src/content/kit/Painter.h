#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/kit/Figure.h"
#include "engine/render/Sprite.h"

namespace Brimo {

/// A colour for each point: one colour, a gradient, or any function.
struct Brush {
    std::function<Color(Vec2)> colorAt;

    Brush(Color color) : colorAt([color](Vec2) { return color; }) {}
    template <std::invocable<Vec2> Function>
    Brush(Function function) : colorAt(std::move(function)) {}

    /// The colours are spread evenly.
    static Brush Linear(Vec2 from, Vec2 to, std::vector<Color> colors);
    static Brush Radial(Vec2 center, float radius, std::vector<Color> colors);
};

/// Paints a picture with anti-aliased figures. (0, 0) is the lower left corner, and y points up.
///
///     Painter icon(128, 128);
///     icon.Fill(Figure::Star({64, 64}, 56, 26).Grown(4), Brush::Linear({0, 0}, {0, 128}, {amber, gold}));
///     return icon.ToSprite();
class Painter {
public:
    Painter(int width, int height, Color background = Colors::clear);

    /// Lets the whole picture span `size` instead of its pixels: {1, 1} paints in texture coordinates.
    Painter& SetExtent(Vec2 size);
    /// From now on, what leaves the picture on one side comes back on the other.
    Painter& Tile();

    /// These blend by the brush's alpha. `blur` widens the edge, for shadows and glows.
    Painter& Fill(const Brush& brush);
    Painter& Fill(const Figure& figure, const Brush& brush, float blur = 0.0f);
    /// Adds light.
    Painter& Lighten(const Figure& figure, const Brush& brush, float blur = 0.0f);
    /// Puts the brush's colour and alpha in place of what was there: for holes, and for glow masks.
    Painter& Replace(const Figure& figure, const Brush& brush, float blur = 0.0f);
    /// Maps each pixel's place and colour to its new colour.
    Painter& Shade(const std::function<Color(Vec2, Color)>& shade);

    std::shared_ptr<Texture> ToTexture(WrapMode wrapMode = WrapMode::Repeat) const;
    std::shared_ptr<Sprite> ToSprite(float pixelsPerUnit = 100.0f) const;
    /// For a picture that is white throughout, as a silhouette is: only its alpha, which draws the same in a
    /// quarter of the memory. Throws for a picture with any other colour.
    std::shared_ptr<Sprite> ToWhiteSprite(float pixelsPerUnit = 100.0f) const;

private:
    using Blend = Color (*)(Color below, Color paint, float coverage);

    Painter& Apply(const Figure& figure, const Brush& brush, float blur, Blend blend);
    Vec2 PlaceOf(int x, int y) const { return (Vec2(x, y) + 0.5f) * pixelSize; }

    int width;
    int height;
    Vec2 pixelSize{1.0f};
    bool isTiled = false;
    std::vector<Color> pixels;
};

}  // namespace Brimo
