/*
 * Draws a simple 3D scene with 2D fills: a track over the sea, with gates, pads, arrows and a
 * sphere. Positions are given as a depth in front of the eye, an offset from the middle of the
 * course and a height; Project turns them into canvas units, and Patch, Upright and Disc build
 * shapes on top of it. The constructor paints the landscape, and each further call paints over
 * what is there. Callers therefore have to paint the track first and then go from far to near.
 */
#include "content/menus/HelpScene.h"

#include "content/kit/Noise.h"

namespace Brimo {

namespace {

constexpr float horizon = 285.0f;
// At depth d, one unit of the scene measures 330 / d canvas units: 50 at depth 6.6, 33 at depth
// 10.
constexpr float focalLength = 330.0f;
constexpr float eyeHeight = 3.4f;
// Half of the four tiles of 1.2 that Track lays side by side. Changing one means changing the
// other.
constexpr float halfWidth = 2.4f;
constexpr float margin = 0.24f;
constexpr float gateHeight = 2.9f;
constexpr int pixelsPerUnit = 2;

// The sky has this colour at the horizon, and the track fades towards it with distance.
constexpr Color haze = Color::Hex(0xbfe6fa);
constexpr Color steel = Color::Hex(0x2b3550);

void PaintLandscape(Painter& picture) {
    picture.Fill(Brush::Linear({0, horizon}, {0, helpPictureSize.y},
                               {haze, Color::Hex(0x58a8f0), Color::Hex(0x2f80e0)}));
    for (int i = 0; i < 14; ++i) {
        // The second argument of Hash differs for each property, so that place, height and width
        // of a cloud don't depend on each other.
        const Rect cloud{Noise::Hash(i, 0) * helpPictureSize.x - 40.0f,
                         horizon + 20.0f + Noise::Hash(i, 1) * 42.0f, 50.0f + Noise::Hash(i, 2) * 60.0f,
                         9.0f};
        picture.Fill(Figure::Box(cloud, 4.5f), Colors::white.WithAlpha(0.55f), 4.0f);
    }
    for (const float x : {30.0f, 78.0f, 118.0f, 490.0f, 530.0f, 760.0f, 815.0f, 850.0f}) {
        const float height = 14.0f + 22.0f * Noise::Hash(static_cast<int>(x), 3);
        const Figure island = Figure::Polygon({{x - 52.0f, horizon - 8.0f},
                                               {x + 52.0f, horizon - 8.0f},
                                               {x + 12.0f, horizon + height * 0.6f},
                                               {x - 4.0f, horizon + height}});
        picture.Fill(island.Grown(3.0f), Brush::Linear({x - 40.0f, 0}, {x + 40.0f, 0},
                                                       {Color::Hex(0x7cc4a0), Color::Hex(0x4d93a0)}));
    }
    // The sea ends exactly at the horizon and goes on after the islands, whose bases reach below
    // it. That hides their feet and gives them a straight shoreline.
    picture.Fill(Figure::Box({-2, -2, helpPictureSize.x + 4.0f, horizon + 2.0f}),
                 Brush::Linear({}, {0, horizon},
                               {Color::Hex(0x0a4c9c), Color::Hex(0x0e62b4), Color::Hex(0x1580cc),
                                Color::Hex(0x4cb8e8)}));
    for (int i = 0; i < 70; ++i) {
        // The product of two fractions is mostly small, so the waves crowd near the horizon. There
        // they are 10 long and 1 thick; towards the bottom they grow up to 70 and 3.
        const float nearness = Noise::Hash(i, 4) * Noise::Hash(i, 5);
        const Vec2 wave(Noise::Hash(i, 6) * helpPictureSize.x, (horizon - 6.0f) * (1.0f - nearness));
        picture.Fill(
            Figure::Line({wave, wave + Vec2(10.0f + 60.0f * nearness, 0.0f)}, 1.0f + 2.0f * nearness),
            haze.WithAlpha(0.25f));
    }
}

}  // namespace

HelpScene::HelpScene(float centerX, Course course)
    : picture(pixelsPerUnit * helpPictureSize.x, pixelsPerUnit * helpPictureSize.y),
      centerX(centerX),
      course(course) {
    // The canvas has two pixels per unit. The extent is set before the first fill, so that all
    // painting can use canvas units.
    PaintLandscape(picture.SetExtent(helpPictureSize));
}

void HelpScene::Track(float length) {
    constexpr float nearest = 3.0f, step = 0.4f, tile = 1.2f;
    // Works from far to near in strips 0.4 deep, so that each strip covers the edge of the one
    // behind it. It stops at depth 3, since the projection grows without limit towards 0.
    for (float far = length; far > nearest; far -= step) {
        const auto hazed = [far](std::uint32_t color) {
            return Math::Lerp(Color::Hex(color), haze, far / 110.0f);
        };
        // The overlap hides the seams.
        const auto fill = [&](float left, float right, Color color) {
            picture.Fill(Patch(left, right, far - step, far).Grown(0.4f), color);
        };
        // The side of the track: the same strip in a darker red, moved down before the surface
        // covers it. The shift of 90 / far shrinks with distance like everything else, so the
        // thickness looks constant.
        picture.Fill(Patch(-halfWidth - margin, halfWidth + margin, far - step, far)
                         .Grown(0.4f)
                         .Moved({0.0f, -90.0f / far}),
                     hazed(0x8a2a14));
        fill(-halfWidth - margin, halfWidth + margin, hazed(0xfa5a28));
        // Three strips make up one row of tiles: 6.8, 6.4 and 6.0 all give row 5. The 0.1 absorbs
        // rounding from the repeated subtraction, without which 6.0 might come out just below 5
        // and fall into row 4.
        const int row = static_cast<int>(far / tile + 0.1f);
        for (int column = 0; column < 4; ++column) {
            const float left = -halfWidth + tile * static_cast<float>(column);
            fill(left, left + tile, hazed((row + column) % 2 == 0 ? 0xf4f7fc : 0xdbe4f3));
        }
    }
}

void HelpScene::Arrow(float from, float to, Color color) {
    constexpr float shaft = 0.2f, head = 0.75f, headLength = 2.2f;
    const float neck = to - headLength;
    const Figure arrow =
        Patch(-shaft, shaft, from, neck + 0.2f) |
        Figure::Polygon({Project(-head, 0, neck), Project(head, 0, neck), Project(0, 0, to)});
    picture.Fill(arrow, color);
}

void HelpScene::RespawnPad(float depth) {
    // Each smaller disc covers the middle of the one before, so what stays visible are rings, such
    // as the light one from 1.05 to 1.15.
    picture.Fill(Disc(depth, 1.25f), steel)
        .Fill(Disc(depth, 1.15f), Color::Hex(0x3fdcff))
        .Fill(Disc(depth, 1.05f), steel);
    picture.Fill(Disc(depth, 0.88f), Color::Hex(0xffe01f))
        .Fill(Disc(depth, 0.55f), steel)
        .Fill(Disc(depth, 0.3f), Color::Hex(0xffe01f));
}

void HelpScene::Gate(float depth, Color light) {
    // The outer rectangle minus the opening, both centred on the same line, so a thinner frame
    // lies in the middle of a thicker one. The opening starts at -1, below the ground, which
    // leaves the gate without a bar at its foot.
    const auto frame = [&](float thickness) {
        const float reach = halfWidth + thickness / 2.0f, within = halfWidth - thickness / 2.0f;
        return Upright({-reach, 0.0f, 2.0f * reach, gateHeight + thickness / 2.0f}, depth) -
               Upright({-within, -1.0f, 2.0f * within, gateHeight + 1.0f - thickness / 2.0f}, depth);
    };
    // A glow, then the steel, then a thin strip of light. The glow's softness is divided by the
    // depth to keep it in proportion to the gate.
    picture.Fill(frame(0.4f), light.WithAlpha(0.7f), 50.0f / depth)
        .Fill(frame(0.38f), steel)
        .Fill(frame(0.17f), light);
}

void HelpScene::Finish(float depth) {
    constexpr int columns = 8;
    constexpr float square = 2.0f * halfWidth / columns;
    // Two rows of eight squares, laid on the track and repeated upright as a banner. On the ground
    // each is 1.2 deep, twice its width, so the rows reach from depth back to depth - 2.4. The
    // banner starts at 3.1, just above the gate's beam.
    for (int i = 0; i < 2 * columns; ++i) {
        const int column = i % columns, row = i / columns;
        const Color color = (column + row) % 2 == 0 ? Colors::white : Color::Hex(0x161b29);
        const float left = -halfWidth + square * static_cast<float>(column),
                    rise = square * static_cast<float>(row);
        picture.Fill(Patch(left, left + square, depth - 2.0f * rise - 1.2f, depth - 2.0f * rise), color);
        picture.Fill(Upright({left, gateHeight + 0.2f + rise, square, square}, depth), color);
    }
    Gate(depth, Color::Hex(0x35f58c));
}

void HelpScene::Sphere(float depth) {
    constexpr float radius = 0.75f;
    picture.Fill(Disc(depth, radius), steel.WithAlpha(0.45f), 5.0f);
    // At depth 5.6 the radius becomes 330 * 0.75 / 5.6, about 44 canvas units. The centre lies a
    // little lower than the radius, which sinks the ball into its shadow.
    Sphere(picture, Project(0.0f, radius * 0.8f, depth), focalLength * radius / depth, Color::Hex(0xff8a1f));
}

void HelpScene::Sphere(Painter& picture, Vec2 center, float radius, Color shell) {
    const Figure ball = Figure::Circle(center, radius);
    // The part of the ball between two large circles. Their inner edges pass at -half and +half of
    // the radius, so the band is widest in the middle and narrows towards the poles, as if it ran
    // around the ball.
    const auto band = [&](float half) {
        return ball & Figure::Circle(center + Vec2(radius * (3.0f - half), 0.0f), 3.0f * radius) &
               Figure::Circle(center - Vec2(radius * (3.0f - half), 0.0f), 3.0f * radius);
    };
    picture.Fill(ball, shell)
        .Fill(band(0.56f), Colors::white)
        .Fill(band(0.44f), Color::Hex(0x3fdcff))
        .Fill(band(0.37f), steel);
    // Three chevrons on the band, pointing up: the arms end 0.16 of the radius below the tip.
    for (const float y : {-0.55f, -0.1f, 0.35f}) {
        const Vec2 tip = center + Vec2(0.0f, y + 0.18f) * radius;
        picture.Fill(
            Figure::Line({tip + Vec2(-0.2f, -0.16f) * radius, tip, tip + Vec2(0.2f, -0.16f) * radius},
                         0.08f * radius),
            Color::Hex(0x66739a));
    }
    const Vec2 highlight = center + Vec2(-0.38f, 0.45f) * radius;
    // Goes on last, so that light from the upper left and shade at the rim cover shell, band and
    // chevrons alike.
    picture.Fill(ball, Brush::Radial(highlight, 1.6f * radius,
                                     {Colors::white.WithAlpha(0.45f), Colors::clear,
                                      Colors::black.WithAlpha(0.15f), Colors::black.WithAlpha(0.6f)}));
}

Vec2 HelpScene::Project(float side, float height, float depth) const {
    // The depth must be above 0. A point at eye height falls on the horizon at any depth, and
    // lower ones rise towards it as they recede: the ground is at 285 - 170 = 115 at depth 6.6.
    return Vec2(centerX, horizon) + Vec2(course(depth) + side, height - eyeHeight) * (focalLength / depth);
}

Figure HelpScene::Patch(float left, float right, float near, float far) const {
    // One step per half unit of depth or part of it, so long patches follow the bend. The far end
    // must lie beyond the near one: with no steps, the division below would be 0 / 0.
    const int steps = Math::CeilToInt((far - near) * 2.0f);
    std::vector<Vec2> outline(2 * (steps + 1));
    for (int i = 0; i <= steps; ++i) {
        const float depth = Math::Lerp(near, far, static_cast<float>(i) / static_cast<float>(steps));
        // The right edge is filled from the front and the left one from the back, so the outline
        // runs once around the patch without crossing itself.
        outline[i] = Project(right, 0.0f, depth);
        outline[outline.size() - 1 - i] = Project(left, 0.0f, depth);
    }
    return Figure::Polygon(std::move(outline));
}

Figure HelpScene::Upright(Rect area, float depth) const {
    // The area faces the viewer at a single depth, so its corner is projected and its size needs
    // just one scale.
    const Vec2 corner = Project(area.x, area.y, depth);
    return Figure::Box(
        {corner.x, corner.y, area.width * focalLength / depth, area.height * focalLength / depth});
}

Figure HelpScene::Disc(float depth, float radius) const {
    // A circle on the ground looks flatter the further away it is: the height is about 0.49 of the
    // width at depth 5.6 and 0.25 at depth 11.
    return Figure::Oval(Project(0.0f, 0.0f, depth),
                        Vec2(1.0f, 0.8f * eyeHeight / depth) * (radius * focalLength / depth));
}

}  // namespace Brimo
