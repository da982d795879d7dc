#pragma once

#include "content/kit/Painter.h"

namespace Brimo {

/// Paints flat scenery in the units of the map's canvas. A thing's place is the middle of its foot.
class Landscape : public Painter {
public:
    const float width;

    explicit Landscape(float width);

    /// A fixed number between two for each `index` and `seed`.
    static float Pick(int index, int seed, float from, float to);
    /// From the bottom up.
    static Brush Rising(float bottom, float top, std::vector<Color> colors);
    static Figure Ellipse(Vec2 center, Vec2 radii);
    /// An upright box.
    static Figure Block(Vec2 foot, Vec2 size, float cornerRadius = 0.0f);

    /// All the land under an outline, right across the picture.
    void Ground(const std::function<float(float)>& heightAt, const Brush& brush);
    /// Rolling ground, up to `rise` above `base`, with about `count` crests.
    void Hills(float base, float rise, int count, int seed, const Brush& brush);
    /// A mountain that is lit from the left.
    void Peak(Vec2 foot, Vec2 size, Color lit, Color shaded);
    void Sun(Vec2 center, float radius, Color color);
    void Stars(int count, float lowest);
    void Cloud(Vec2 foot, float size, Color color);
    /// Thin streaks between two heights: ripples, drifts or dust.
    void Streaks(int count, float lowest, float highest, Color color);

    void Tower(Vec2 foot, Vec2 size, Color wall, Color windows);
    /// Glazed, on a plinth.
    void Dome(Vec2 foot, float radius, Color glass, Color frame);
    void Mast(Vec2 foot, float height, Color color);
    void Dish(Vec2 foot, float size, Color color);
    void Palm(Vec2 foot, float height, Color trunk, Color leaves);
};

}  // namespace Brimo
