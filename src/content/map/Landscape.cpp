/*
 * Turns simple measures, mostly a foot, a size and colors, into layered fills on the Painter it
 * derives from. Rising, Ellipse and Block supply the brush and figures that the scenery methods
 * combine, and Pick supplies their variety without any stored random state, so the same calls give
 * the same picture. Each method paints at once over what is there, and within a method too the
 * order of fills decides what stays visible.
 */
#include "content/map/Landscape.h"

#include "content/kit/Noise.h"
#include "content/map/ArenaBackdrops.h"

namespace Brimo {
namespace {

// Translucent, so a tower's wall and windows still show through the shadow on its right side.
constexpr Color shade = Color::Hex(0x101838, 0.22f);

}  // namespace

// The Painter gets the same 2048 by 1024 for any width. SetExtent then ties painting to the map's
// units, so it is called before anything is painted.
Landscape::Landscape(float width) : Painter(2048, 1024), width(width) {
    SetExtent({width, ArenaBackdrops::height});
}

// Equal index and seed give equal values, so each property needs a seed of its own, or it would
// vary in step with another. Stars uses 1 to 4 and Streaks 5 to 7.
float Landscape::Pick(int index, int seed, float from, float to) {
    return Math::Lerp(from, to, Noise::Hash(index, seed));
}

// Both ends share x = 0, so the color depends on height alone. The heights are the picture's own,
// not relative to the figure being filled.
Brush Landscape::Rising(float bottom, float top, std::vector<Color> colors) {
    return Brush::Linear({0.0f, bottom}, {0.0f, top}, std::move(colors));
}

// The distance is an estimate: zero on the outline, negative inside. With radii 100 and 50, a
// point 75 above the center has a reach of 1.5 and gives 1.5 * 0.5 / 0.03 = 25, its true distance.
// At the center this would become 0 / 0, hence the separate answer there. Both radii must be above
// zero.
Figure Landscape::Ellipse(Vec2 center, Vec2 radii) {
    const auto distance = [=](Vec2 point) {
        const Vec2 unit = (point - center) / radii;
        const float reach = Math::Length(unit);
        return reach < 0.01f ? -std::min(radii.x, radii.y)
                             : reach * (reach - 1.0f) / Math::Length(unit / radii);
    };
    return {distance, center - radii, center + radii};
}

Figure Landscape::Block(Vec2 foot, Vec2 size, float cornerRadius) {
    return Figure::Box({foot.x - size.x / 2.0f, foot.y, size.x, size.y}, cornerRadius);
}

void Landscape::Ground(const std::function<float(float)>& heightAt, const Brush& brush) {
    std::vector<float> heights;
    // One height for each unit of x, plus one past the right edge: a width of 2535 gives indices 0
    // to 2536. A point clamped to the right edge can then still read heights[i + 1].
    for (float x = 0.0f; x < width + 2.0f; ++x) heights.push_back(heightAt(x));
    // The gap straight up to the outline is divided by the slope's length to get the distance
    // across it, so steep edges are as crisp as flat ones. It refers to the local `heights`, so
    // the figure must not outlive this call.
    const auto distance = [&](Vec2 point) {
        const auto i = static_cast<std::size_t>(Math::Clamp(point.x, 0.0f, width));
        const float slope = heights[i + 1] - heights[i];
        return (point.y - heights[i] - slope * (point.x - static_cast<float>(i))) /
               std::sqrt(1.0f + slope * slope);
    };
    Fill({distance, {}, {width, std::ranges::max(heights)}}, brush);
}

// x is taken as a share of the width, so `count` holds for any picture; two steps of noise go to
// each crest, one up and one down.
void Landscape::Hills(float base, float rise, int count, int seed, const Brush& brush) {
    Ground(
        [&](float x) {
            return base + rise * Noise::Fractal({x / width, 0.0f}, {2 * count, 1}, 2, seed);
        },
        brush);
}

// The whole outline is painted in shade and the lit face over its left part. Both share their
// first four points, from the left foot to the summit; change them in one and shade will peep out
// along the left edge.
void Landscape::Peak(Vec2 foot, Vec2 size, Color lit, Color shaded) {
    const auto at = [&](float x, float y) { return foot + Vec2(x, y) * size; };
    Fill(Figure::Polygon({at(-0.5f, 0), at(-0.24f, 0.58f), at(-0.16f, 0.54f), at(0, 1), at(0.2f, 0.5f),
                          at(0.26f, 0.54f), at(0.5f, 0)}),
         shaded);
    Fill(Figure::Polygon({at(-0.5f, 0), at(-0.24f, 0.58f), at(-0.16f, 0.54f), at(0, 1), at(0.03f, 0.6f),
                          at(-0.05f, 0.4f), at(0.08f, 0)}),
         lit);
}

// The glow reaches 4.5 radii and ends fully transparent, so its circle has no visible border. Mast
// uses this for its lamp too.
void Landscape::Sun(Vec2 center, float radius, Color color) {
    Fill(Figure::Circle(center, radius * 4.5f),
         Brush::Radial(
             center, radius * 4.5f,
             {color.WithAlpha(0.8f), color.WithAlpha(0.3f), color.WithAlpha(0.08f), color.WithAlpha(0.0f)}));
    Fill(Figure::Circle(center, radius), color);
}

void Landscape::Stars(int count, float lowest) {
    for (int i = 0; i < count; ++i) {
        const Vec2 place(Pick(i, 1, 0.0f, width), Pick(i, 2, lowest, ArenaBackdrops::height));
        const Color color = Colors::white.WithAlpha(Pick(i, 3, 0.3f, 1.0f));
        // One in 24, starting with the first, is a larger star with four points: 22 of 520.
        Fill(
            i % 24 == 0 ? Figure::Star(place, 13.0f, 2.6f, 4) : Figure::Circle(place, Pick(i, 4, 1.0f, 2.8f)),
            color);
    }
}

void Landscape::Cloud(Vec2 foot, float size, Color color) {
    const auto puff = [&](float x, float y, float radius) {
        return Figure::Circle(foot + Vec2(x, y) * size, radius * size);
    };
    // The parts are joined into one figure because the color may be translucent, and separate
    // fills would show darker patches where the puffs overlap.
    Fill(Block(foot, Vec2(1.0f, 0.14f) * size, 0.07f * size) | puff(-0.22f, 0.14f, 0.13f) |
             puff(0.02f, 0.2f, 0.19f) | puff(0.25f, 0.13f, 0.12f),
         Rising(foot.y, foot.y + 0.3f * size, {color.WithAlpha(color.a * 0.6f), color}));
}

void Landscape::Streaks(int count, float lowest, float highest, Color color) {
    for (int i = 0; i < count; ++i) {
        // Lower streaks count as nearer and are up to 2.5 times as large. Between 10 and 628, a
        // nearness of 0.5 puts one at 319 with a thickness of 5.25.
        const float nearness = Pick(i, 5, 0.0f, 1.0f);
        const Vec2 size = Vec2(Pick(i, 6, 30.0f, 90.0f), 3.0f) * (1.0f + 1.5f * nearness);
        Fill(Block({Pick(i, 7, 0.0f, width), Math::Lerp(highest, lowest, nearness)}, size, size.y / 2.0f),
             color);
    }
}

void Landscape::Tower(Vec2 foot, Vec2 size, Color wall, Color windows) {
    Fill(Block(foot, size, 3.0f) | Block(foot, size * Vec2(0.55f, 1.07f), 3.0f), wall);
    // Stopping 16 short of the roof leaves room for the top row, which is 9 high. A height of 130
    // gets five rows, from 14 to 102, and one of 30 or less gets none. The brightness is picked by
    // row and by the tower's x, so towers in different places are lit differently.
    for (float y = 14.0f; y < size.y - 16.0f; y += 22.0f) {
        Fill(Block(foot + Vec2(0.0f, y), {size.x * 0.74f, 9.0f}),
             windows.WithAlpha(windows.a * Pick(static_cast<int>(y), static_cast<int>(foot.x), 0.4f, 1.0f)));
    }
    Fill(Block(foot + Vec2(size.x * 0.35f, 0.0f), size * Vec2(0.3f, 1.0f)), shade);
}

void Landscape::Dome(Vec2 foot, float radius, Color glass, Color frame) {
    // The block removes the half of the circle below the foot. The ribs and bars are cut by this
    // same shell, so they cannot stick out.
    const Figure shell = Figure::Circle(foot, radius) & Block(foot, Vec2(2.0f, 1.0f) * radius);
    const float bar = 2.0f + radius * 0.018f;
    Fill(shell,
         Brush::Radial(foot + Vec2(-0.4f, 0.7f) * radius, 1.5f * radius,
                       {Math::Lerp(glass, Colors::white, 0.7f), glass, (glass * 0.6f).WithAlpha(1.0f)}));
    // Ellipses of full height but less width look like ribs running round a globe; the last, at
    // 0.99, serves as the rim.
    for (const float share : {0.28f, 0.7f, 0.99f})
        Fill(Ellipse(foot, {share * radius, radius}).Outline(bar) & shell, frame);
    for (const float share : {0.38f, 0.72f})
        Fill(Block(foot + Vec2(0.0f, share * radius), {2.0f * radius, bar}) & shell, frame);
    // Comes last because it reaches as far above the foot as below it and so hides the lower ends
    // of the ribs.
    Fill(Block(foot - Vec2(0.0f, 0.08f * radius), Vec2(2.14f, 0.16f) * radius, 0.05f * radius), frame);
}

void Landscape::Mast(Vec2 foot, float height, Color color) {
    const Vec2 tip = foot + Vec2(0.0f, height);
    // A point on the left (-1) or right (1) leg, from 0 at the ground to 1 at the tip. The braces
    // below switch sides in steps that shrink from 0.2 to 0.12, as the legs draw together.
    const auto leg = [&](float side, float share) {
        return Math::Lerp(foot + Vec2(side * 0.1f * height, 0.0f), tip, share);
    };
    Fill(Figure::Line({leg(-1, 0), tip, leg(1, 0)}, 5.0f), color);
    Fill(Figure::Line({leg(-1, 0), leg(1, 0.2f), leg(-1, 0.38f), leg(1, 0.54f), leg(-1, 0.68f), leg(1, 0.8f)},
                      3.0f),
         color);
    Sun(tip, 6.0f, Color::Hex(0xff5a4a));
}

void Landscape::Dish(Vec2 foot, float size, Color color) {
    const Vec2 hub = foot + Vec2(0.0f, size);
    // The block takes away the half above the hub and is wider than the ellipse, so just the lower
    // half is left as the bowl. The feed is turned together with it, about the hub, and so stays
    // over its middle.
    const Figure bowl = Ellipse(hub, Vec2(0.6f, 0.3f) * size) - Block(hub, Vec2(2.0f * size));
    const Figure feed = Figure::Line(
        {hub - Vec2(0.35f * size, 0.0f), hub + Vec2(0.0f, 0.35f * size), hub + Vec2(0.35f * size, 0.0f)},
        4.0f);
    Fill(Figure::Polygon({foot - Vec2(0.2f * size, 0.0f), hub, foot + Vec2(0.3f * size, 0.0f)}),
         (color * 0.7f).WithAlpha(1.0f));
    Fill((bowl | feed).Rotated(hub, 32.0f), color);
}

void Landscape::Palm(Vec2 foot, float height, Color trunk, Color leaves) {
    const Vec2 crown = foot + Vec2(0.16f, 1.0f) * height;
    Fill(Figure::Line({foot, foot + Vec2(0.02f, 0.4f) * height, foot + Vec2(0.08f, 0.75f) * height, crown},
                      0.07f * height),
         trunk);
    for (const float side : {-1.0f, 1.0f}) {
        // Taking away a wider ellipse that lies lower leaves a thin arch starting at the crown. It
        // is turned about the crown by three angles, with the sign reversed on the left, which
        // makes six fronds in mirrored pairs.
        const Figure frond =
            Ellipse(crown + Vec2(side * 0.27f, -0.03f) * height, Vec2(0.29f, 0.12f) * height) -
            Ellipse(crown + Vec2(side * 0.27f, -0.14f) * height, Vec2(0.36f, 0.13f) * height);
        for (const float lift : {-32.0f, 8.0f, 48.0f}) Fill(frond.Rotated(crown, side * lift), leaves);
    }
}

}  // namespace Brimo
