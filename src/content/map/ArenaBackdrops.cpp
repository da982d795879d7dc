/*
 * Paints the five pictures that stand behind the map's arenas and hands them out as sprites.
 * Register files a baking function under a path for each row of the table; Of loads by the same
 * path, so it counts on Register having run. Paint makes a Landscape of the row's width, lets the
 * row's painter fill it, slants the left edge from the second arena on, and turns it into a
 * sprite. The painters work from back to front, since a later fill covers an earlier one, so
 * moving a line changes what hides what.
 */
#include "content/map/ArenaBackdrops.h"

#include "content/kit/Noise.h"
#include "content/map/Landscape.h"
#include "engine/assets/Resources.h"

namespace Brimo {

namespace ArenaBackdrops {
namespace {

using L = Landscape;

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return Color::Hex(rgb, alpha);
}

// Stacks four ellipses, each narrower than the one below it, so that what sticks out forms the
// rings of shallows, foam and sand. `radius` is half the width of the sand: at 330 the sand is 330
// by 72.6 and the white beneath it 349.8 by 79.2, which leaves about 20 of foam at each side.
void Islet(Landscape& art, Vec2 center, float radius) {
    art.Fill(L::Ellipse(center - Vec2(0.0f, 8.0f), Vec2(1.35f, 0.34f) * radius), Hex(0x5ff0e0, 0.55f), 26.0f);
    art.Fill(L::Ellipse(center, Vec2(1.06f, 0.24f) * radius), Hex(0xffffff, 0.8f));
    art.Fill(L::Ellipse(center + Vec2(0.0f, 3.0f), Vec2(1.0f, 0.22f) * radius), Hex(0xffe6a8));
    art.Fill(L::Ellipse(center + Vec2(0.0f, 0.06f * radius), Vec2(0.8f, 0.18f) * radius),
             L::Rising(center.y - 0.1f * radius, center.y + 0.25f * radius, {Hex(0x2fa84f), Hex(0x7fdb62)}));
}

// `at` is the waterline. The size is fixed, so a boat far out is as large as a near one. Both
// sails go into one fill, and the gap between x = 2 and x = 7 stands for the mast.
void SailingBoat(Landscape& art, Vec2 at) {
    art.Fill(Figure::Polygon({at + Vec2(-34, 12), at + Vec2(40, 12), at + Vec2(24, 0), at + Vec2(-26, 0)}),
             Hex(0xfa4610));
    art.Fill(Figure::Polygon({at + Vec2(-28, 17), at + Vec2(2, 88), at + Vec2(2, 17)}) |
                 Figure::Polygon({at + Vec2(7, 17), at + Vec2(7, 74), at + Vec2(34, 17)}),
             Colors::white);
}

void PaintArtificialIsland(Landscape& art) {
    constexpr float horizon = 640.0f;
    art.Fill(L::Rising(horizon, height, {Hex(0xd2f3ff), Hex(0x68c2fa), Hex(0x2a82e6)}));
    art.Sun({470, 930}, 62, Hex(0xfffbe0));
    for (int i = 0; i < 9; ++i)
        art.Cloud({120.0f + 340.0f * i, L::Pick(i, 11, 720, 1080)}, L::Pick(i, 12, 190, 340),
                  Hex(0xffffff, 0.92f));
    // Each Vec3 packs x, width and height. The feet lie 2 below the horizon so that the sea,
    // painted afterwards, covers them and no sky shows between.
    for (const Vec3& peak :
         {Vec3(260, 420, 130), {480, 300, 80}, {1580, 360, 110}, {2420, 460, 170}, {2680, 340, 100}}) {
        art.Peak({peak.x, horizon - 2.0f}, {peak.y, peak.z}, Hex(0x93cbe0), Hex(0x78b2d6));
    }
    // A constant height turns Ground into a flat sea that reaches from the bottom up to the
    // horizon.
    art.Ground([](float) { return horizon; },
               L::Rising(0, horizon, {Hex(0x0a58b0), Hex(0x1290d8), Hex(0x4fd0ee)}));
    art.Streaks(130, 10, horizon - 12.0f, Hex(0xffffff, 0.22f));

    Islet(art, {1130, 610}, 330);
    // Packed as x, width and height. The feet at 620 fall within the grass of the islet at 610,
    // which for this radius spans about 570 to 689.
    for (const Vec3& tower :
         {Vec3(960, 56, 130), {1030, 62, 220}, {1190, 70, 250}, {1110, 76, 290}, {1270, 58, 160}}) {
        art.Tower({tower.x, 620}, {tower.y, tower.z}, Hex(0xf4faff), Hex(0x2f9be8));
    }
    art.Dome({1330, 612}, 54, Hex(0x58c8f0), Colors::white);
    // Packed as x, y and radius; Vec2(islet) drops the radius. The palms are placed and sized in
    // shares of it, so they stay on the islet whatever its size: at 190 the taller one stands 95
    // left of the middle and is 133 high.
    for (const Vec3& islet : {Vec3(520, 290, 190), {2010, 400, 270}, {1560, 150, 150}, {2560, 190, 200}}) {
        Islet(art, Vec2(islet), islet.z);
        art.Palm(Vec2(islet) + Vec2(-0.5f, 0.05f) * islet.z, 0.7f * islet.z, Hex(0x8a5a36), Hex(0x128a48));
        art.Palm(Vec2(islet) + Vec2(-0.22f, 0.0f) * islet.z, 0.48f * islet.z, Hex(0xa06c42), Hex(0x1ba556));
    }
    // Stands on the islet at {2010, 400}, right of its palms, so it has to move along with that
    // entry.
    art.Dome({2090, 412}, 92, Hex(0x58c8f0), Colors::white);
    for (const Vec2& boat : {Vec2(330, 500), {900, 170}, {1700, 470}, {2200, 170}}) SailingBoat(art, boat);
}

// Drawn around its own origin at full size, where the truss is 920 wide, and then put in place by
// `part`.
void SpaceStation(Landscape& art, Vec2 center, float scale, float tilt) {
    // Scaling and turning come before the move, while the station's middle is still the origin;
    // after it they would swing the part away. The brush is not transformed, which makes no
    // difference to the plain colors used here, but a gradient would not tilt with the station.
    const auto part = [&](const Figure& figure, const Brush& brush) {
        art.Fill(figure.Scaled({}, scale).Rotated({}, tilt).Moved(center), brush);
    };
    const Color hull = Hex(0xe4ebf8), steel = Hex(0x8794b8);
    // Each panel is a frame 340 high with eight cells on it. Cells are 38 high and 42 apart, so
    // they run from -166 to 166 and leave 4 of frame between them and at both ends.
    for (const float x : {-400.0f, -300.0f, 300.0f, 400.0f}) {
        part(L::Block({x, -170}, {80, 340}), Hex(0xe0a030));
        for (int cell = 0; cell < 8; ++cell)
            part(L::Block({x, -166.0f + 42.0f * cell}, {72, 38}), Hex(cell % 2 == 0 ? 0x2450c0 : 0x1c3c98));
    }
    // A block is placed by its foot, so -9 centers a height of 18 on the axis. The same halving
    // explains the -210 and -36 below.
    part(L::Block({0, -9}, {920, 18}), steel);
    part(Figure::Ring({}, 140, 34), hull);
    part(Figure::Ring({}, 140, 8), Hex(0x35c8ff));
    part(L::Block({0, -210}, {56, 420}, 26) | L::Block({0, -36}, {220, 72}, 30), hull);
    for (const float y : {-190.0f, -80.0f, 70.0f, 180.0f}) part(L::Block({0, y}, {62, 12}, 4), steel);
    for (const float x : {-60.0f, 0.0f, 60.0f}) part(Figure::Circle({x, 0}, 14), Hex(0x1c6fd8));
}

void PaintNewIss(Landscape& art) {
    art.Fill(L::Rising(0, height, {Hex(0x1c2c78), Hex(0x141648), Hex(0x070a22)}));
    for (const auto& [place, color] :
         {std::pair{Vec2(700, 800), Hex(0x9a3ce0)}, {Vec2(1900, 950), Hex(0x2078e8)}}) {
        // Opacity falls to zero at 700 from the middle, where the circle ends, so the cloud has no
        // visible rim. Halfway out, nearness is 0.5 and the opacity 0.375 times the noise.
        art.Fill(Figure::Circle(place, 700), [&](Vec2 point) {
            const float nearness = 1.0f - Math::Length(point - place) / 700.0f;
            return color.WithAlpha(Math::Clamp01(nearness) * 0.75f * Noise::Fractal(point / 2400.0f, 7, 3));
        });
    }
    art.Stars(520, 150);
    art.Fill(Figure::Circle({2130, 560}, 64),
             Brush::Radial({2100, 590}, 120, {Hex(0xf6f4ff), Hex(0xa8acd0), Hex(0x3c4078)}));

    // The planet is the cap of a huge circle centered far below the picture. Its top is at -2500 +
    // 2860 = 360, and at the picture's sides it has dropped to about 63.
    const Vec2 core(1270, -2500);
    constexpr float radius = 2860.0f;
    // Limits both fills to the lowest 460 units, which leaves 100 above the planet's top for the
    // halo.
    const Figure below = Figure::Box({0, 0, art.width, 460});
    art.Fill(Figure::Circle(core, radius + 10.0f) & below, Hex(0x58c0ff, 0.85f), 70.0f);
    art.Fill(Figure::Circle(core, radius) & below, [&](Vec2 point) {
        // How far the point lies inside the rim. It can be slightly negative at the edge, so it is
        // held at zero before the root, which would otherwise give NaN. The root squeezes the
        // pattern together towards the rim, as on a surface seen at a slant.
        const float depth = radius - Math::Length(point - core);
        const Vec2 uv(point.x / 2600.0f, std::sqrt(std::max(depth, 0.0f)) / 26.0f);
        // The factor goes from 0 to 1 within 1/90 of noise above 0.54, which gives sharp coasts.
        // The clouds on the next line take 1/7 above 0.56 and so have soft edges.
        Color color = Math::Lerp(Hex(0x1268cc), Hex(0x3fa868), (Noise::Fractal(uv, 6, 4, 3) - 0.54f) * 90.0f);
        color = Math::Lerp(color, Colors::white, (Noise::Fractal(uv, {8, 12}, 3, 8) - 0.56f) * 7.0f);
        // Haze: the rim keeps a fifth of the surface color, and from a depth of 72 inwards it is
        // shown in full.
        return Math::Lerp(Hex(0xb4e6ff), color, 0.2f + depth / 90.0f);
    });
    SpaceStation(art, {560, 830}, 0.62f, 16.0f);
    SpaceStation(art, {1780, 330}, 0.5f, -14.0f);
}

// `size` is the width of the body, and `block` takes everything in shares of it, measured from the
// foot. At 210 the body reaches from 29.4 to 109.2 above the foot. The legs are painted first and
// go up to 0.2, so the body, which starts at 0.14, hides their upper ends.
void PolarHut(Landscape& art, Vec2 foot, float size) {
    const auto block = [&](Vec2 at, Vec2 extent, float corner) {
        return L::Block(foot + at * size, extent * size, corner * size);
    };
    art.Fill(L::Ellipse(foot, Vec2(0.62f, 0.06f) * size), Hex(0x4f7cc0, 0.35f));
    for (const float x : {-0.32f, 0.32f}) art.Fill(block({x, 0}, {0.05f, 0.2f}, 0), Hex(0x27365c));
    art.Fill(block({0, 0.14f}, {1.0f, 0.38f}, 0.1f),
             L::Rising(foot.y, foot.y + 0.5f * size, {Hex(0xb02418), Hex(0xff5c30)}));
    art.Fill(block({0, 0.47f}, {0.96f, 0.09f}, 0.045f), Colors::white);
    for (const float x : {-0.3f, -0.1f, 0.1f, 0.3f})
        art.Fill(block({x, 0.28f}, {0.13f, 0.11f}, 0.02f), Hex(0xffe9a0));
}

void PaintArcticStation(Landscape& art) {
    art.Fill(L::Rising(520, height, {Hex(0xb8ecf4), Hex(0x3f94c4), Hex(0x1a4c90), Hex(0x10285e)}));
    art.Stars(130, 860);
    // The aurora hangs from a waving line between 764 and 956. The box starts at 700, at least 64
    // below that line, where the light has faded to under one percent, so its lower side does not
    // show.
    art.Fill(Figure::Box({0, 700, art.width, 500}), [](Vec2 point) {
        const float above =
            point.y - (860.0f + 70.0f * std::sin(point.x / 260.0f) + 26.0f * std::sin(point.x / 97.0f));
        // Below the line the light fades over 12 units and above it over 120, which makes a crisp
        // lower hem with long rays over it.
        const float veil = above < 0.0f ? std::exp(above / 12.0f) : std::exp(-above / 120.0f);
        // The noise gets nothing but x, so its share of the brightness is the same all the way up
        // a ray.
        return Math::Lerp(Hex(0x62ffb8), Hex(0xa070ff), above / 260.0f)
            .WithAlpha(veil * (0.4f + 0.35f * Noise::Smooth({point.x / 2600.0f, 0.0f}, 110)));
    });
    // Peaks 520 wide stand 250 apart, so neighbors overlap by about half and form an unbroken
    // ridge behind the nearer, taller ones.
    for (int i = 0; i < 11; ++i)
        art.Peak({250.0f * i, 500}, {520, L::Pick(i, 21, 170, 300)}, Hex(0xb2dcf2), Hex(0x7cb0dc));
    for (int i = 0; i < 7; ++i)
        art.Peak({130.0f + 400.0f * i, 440}, {L::Pick(i, 23, 420, 640), L::Pick(i, 22, 190, 360)},
                 Hex(0xf6fcff), Hex(0x8fb8e6));
    art.Hills(430, 80, 3, 4, L::Rising(200, 500, {Hex(0xa8ccf0), Hex(0xf0f9ff)}));
    art.Fill(L::Ellipse({760, 300}, {380, 50}), L::Rising(250, 350, {Hex(0x2f8fd0), Hex(0x7fdcf4)}));
    art.Dome({1720, 400}, 100, Hex(0xbcd8f4), Hex(0x5876b0));
    art.Mast({1900, 380}, 250, Hex(0x27365c));
    art.Dish({2230, 370}, 120, Hex(0x5876b0));
    PolarHut(art, {2050, 340}, 170);
    // This slope has to follow the far hut, dome, mast and dish, whose feet it may cover, and
    // precede the two huts that stand on it. Huts grow as their feet get lower: 170 wide at 340,
    // 210 at 190 and 250 at 160.
    art.Hills(130, 140, 2, 9, L::Rising(0, 260, {Hex(0x86b0e4), Hex(0xe4f3ff)}));
    art.Streaks(40, 20, 150, Hex(0xffffff, 0.4f));
    PolarHut(art, {420, 190}, 210);
    PolarHut(art, {1380, 160}, 250);
    art.Mast({1570, 160}, 200, Hex(0x27365c));
}

void PaintDesertCity(Landscape& art) {
    art.Fill(L::Rising(480, height, {Hex(0xffeab0), Hex(0xffc878), Hex(0xf59a68), Hex(0x9a70b0)}));
    art.Sun({760, 790}, 110, Hex(0xfffae0));
    for (int i = 0; i < 6; ++i)
        art.Cloud({300.0f + 430.0f * i, L::Pick(i, 31, 880, 1100)}, L::Pick(i, 32, 180, 300),
                  Hex(0xffe2c0, 0.55f));
    // Towers are at most as wide as their spacing of 84, so the walls in the far skyline touch but
    // never overlap.
    for (int i = 0; i < 30; ++i)
        art.Tower({60.0f + 84.0f * i, 470}, {L::Pick(i, 33, 50, 84), L::Pick(i, 34, 70, 250)}, Hex(0xeeb080),
                  Hex(0xffe0b0));
    for (int i = 0; i < 12; ++i) {
        const Vec2 foot(900.0f + 104.0f * i, 440);
        // Odd towers get an extra height that swells towards the middle of the row: 217 at i = 5
        // but only about 14 at i = 11. With twelve towers the sine stays positive; from i = 13 on
        // it would shorten them.
        const Vec2 size(L::Pick(i, 35, 64, 92),
                        L::Pick(i, 36, 110, 230) + 220.0f * std::sin(0.28f * i) * (i % 2));
        // Painted before its tower, whose raised middle ends at 1.07 of the height, so just the
        // top 60 of the spire shows.
        if (i % 3 == 1)
            art.Fill(Figure::Line({foot, foot + Vec2(0.0f, size.y * 1.07f + 60.0f)}, 5), Hex(0xa85c50));
        art.Tower(foot, size, Hex(i % 2 == 0 ? 0xc87858 : 0xb06454), Hex(0xffe9a8));
    }
    for (const float x : {780.0f, 2190.0f}) art.Dome({x, 490}, 84, Hex(0x2cc0b8), Hex(0xffe2a8));
    // Packed as x, half the width, and how far the tip is above 460; the base is at 440. The
    // darker face is laid over the left part, away from the sun at x = 760. For the first one the
    // base runs from 370 to 670 and the shade from 370 to 490.
    for (const Vec3& pyramid : {Vec3(520, 150, 150), {330, 210, 220}}) {
        const Vec2 tip(pyramid.x, 460.0f + pyramid.z);
        art.Fill(Figure::Polygon({{tip.x - pyramid.y, 440}, tip, {tip.x + pyramid.y, 440}}), Hex(0xf8c070));
        art.Fill(Figure::Polygon({{tip.x - pyramid.y, 440}, tip, {tip.x - pyramid.y * 0.2f, 440}}),
                 Hex(0xcc8450));
    }
    // Three ranges from far to near. Each has a lower base than the one before, so a strip of the
    // farther range stays in view.
    art.Hills(440, 70, 4, 2, L::Rising(300, 500, {Hex(0xe8a050), Hex(0xfcd888)}));
    art.Hills(260, 170, 3, 5, L::Rising(160, 400, {Hex(0xd8843c), Hex(0xf8c468)}));
    art.Hills(70, 210, 2, 7, L::Rising(0, 260, {Hex(0xb45c30), Hex(0xeea450)}));
    art.Streaks(50, 14, 110, Hex(0xffe0a0, 0.25f));
    art.Fill(L::Ellipse({1660, 150}, {230, 38}), Hex(0x58a848));
    art.Fill(L::Ellipse({1660, 150}, {190, 26}), L::Rising(124, 176, {Hex(0x1898b8), Hex(0x68e4e0)}));
    for (const Vec3& palm :
         {Vec3(1470, 160, 190), {1530, 176, 130}, {1830, 166, 170}, {300, 130, 200}, {380, 120, 140}})
        art.Palm(Vec2(palm), palm.z, Hex(0x6e4028), Hex(0x2c7c44));
}

// The fins come before the body, which covers their middle, and the gantry comes before both.
void Rocket(Landscape& art, Vec2 foot) {
    art.Mast(foot + Vec2(74, 0), 250, Hex(0x3c1c24));
    art.Fill(
        Figure::Polygon({foot + Vec2(-58, 0), foot + Vec2(0, 130), foot + Vec2(58, 0), foot + Vec2(0, 36)}),
        Hex(0x2c3858));
    // The ellipse alone would end in a point at both ends. The block starts at 24 and cuts the
    // tail flat, but leaves the nose at 300 whole.
    const Figure body = L::Ellipse(foot + Vec2(0, 130), {34, 170}) & L::Block(foot + Vec2(0, 24), {80, 290});
    art.Fill(body, Brush::Linear(foot - Vec2(34, 0), foot + Vec2(34, 0),
                                 {Colors::white, Hex(0xf0e8e8), Hex(0xb098a4)}));
    // Intersecting with the body makes the red cap follow the curve of the nose.
    art.Fill(body & L::Block(foot + Vec2(0, 240), {80, 70}), Hex(0xfa4610));
    art.Fill(Figure::Circle(foot + Vec2(0, 190), 13), Hex(0x2c9cd8));
}

void PaintMarsColony(Landscape& art) {
    art.Fill(L::Rising(500, height, {Hex(0xf8a070), Hex(0xc04c48), Hex(0x5c2048), Hex(0x24102e)}));
    art.Stars(170, 820);
    art.Sun({1960, 760}, 34, Hex(0xe0f0ff));
    for (const Vec3& moon : {Vec3(560, 900, 96), {740, 800, 30}}) {
        art.Fill(Figure::Circle(Vec2(moon), moon.z),
                 Brush::Radial(Vec2(moon) + Vec2(0.5f, 0.1f) * moon.z, 1.6f * moon.z,
                               {Hex(0xffdcc8), Hex(0xc88c88), Hex(0x6c3050)}));
        // Pits are given in moon radii, offset first and then size. The farthest reaches 0.74 of
        // the radius, so none needs clipping to the disc.
        for (const Vec3& pit : {Vec3(0.3f, 0.4f, 0.2f), {-0.2f, -0.2f, 0.26f}, {0.5f, -0.35f, 0.13f}})
            art.Fill(Figure::Circle(Vec2(moon) + Vec2(pit) * moon.z, pit.z * moon.z), Hex(0x6c3050, 0.25f));
    }
    // Ground whose noise is clamped: below 0.42 it is floor, above about 0.59 it is a level top,
    // and the narrow span between becomes a steep wall. The finer noise then roughens both levels
    // by a fifth of `rise`.
    const auto mesas = [&](float base, float rise, int seed, const Brush& brush) {
        art.Ground(
            [&](float x) {
                const Vec2 uv(x / art.width, 0.0f);
                return base + rise * (Math::Clamp01((Noise::Smooth(uv, {9, 1}, seed) - 0.42f) * 6.0f) +
                                      0.2f * Noise::Fractal(uv, {30, 1}, 2, seed));
            },
            brush);
    };
    mesas(540, 150, 3, L::Rising(500, 720, {Hex(0xe88460), Hex(0xb04c48)}));
    mesas(480, 110, 12, L::Rising(440, 620, {Hex(0xc85c3c), Hex(0x8c3434)}));
    art.Hills(450, 40, 3, 6, L::Rising(0, 480, {Hex(0x7c2820), Hex(0xb84828), Hex(0xe07440)}));
    for (int i = 0; i < 16; ++i) {
        const Vec2 place(150.0f * i + 60.0f, L::Pick(i, 41, 40, 420));
        const Vec2 radii = Vec2(1.0f, 0.2f) * L::Pick(i, 42, 30, 90);
        // The lighter ellipse is a fifth larger and lies beneath, so it is left showing as the
        // crater's rim.
        art.Fill(L::Ellipse(place, radii * 1.2f), Hex(0xf89460, 0.45f));
        art.Fill(L::Ellipse(place, radii), Hex(0x5c1c1c, 0.5f));
    }
    // The hall that joins the three domes. They are painted after it and have their feet below its
    // roof at 260, so they seem to grow out of it.
    art.Fill(L::Block({1560, 226}, {520, 34}, 12), L::Rising(226, 260, {Hex(0xa890a0), Colors::white}));
    for (const Vec3& dome : {Vec3(1560, 240, 170), {1290, 226, 92}, {1830, 226, 110}, {330, 240, 100}})
        art.Dome(Vec2(dome), dome.z, Hex(0x38c0a8), Hex(0xf4e8e8));
    art.Dish({1130, 190}, 96, Hex(0xf4e8e8));
    Rocket(art, {2060, 230});
    art.Hills(20, 110, 5, 8, L::Rising(0, 120, {Hex(0x38121a), Hex(0x60201e)}));
}

struct Backdrop {
    void (*paint)(Landscape&);
    /// What the map gives it, overlaps included. A layout that differs stretches the picture.
    float width;
};

// A row's position is its arena number less one, and Register takes the count from here, so a new
// row is all that another arena needs.
constexpr Backdrop backdrops[]{{PaintArtificialIsland, 2930},
                               {PaintNewIss, 2535},
                               {PaintArcticStation, 2535},
                               {PaintDesertCity, 2535},
                               {PaintMarsColony, 2410}};

// The one place that forms the key, so that what Register files is what Of asks for; arena 3 gives
// "Sprites/map/Arena3".
std::string PathOf(int arena) {
    return "Sprites/map/Arena" + std::to_string(arena);
}

// Does not check `arena`, which must have a row in the table; the loop in Register sees to that.
std::shared_ptr<Sprite> Paint(int arena) {
    Landscape art(backdrops[arena - 1].width);
    backdrops[arena - 1].paint(art);
    // The first arena has no neighbor on its left and keeps a straight edge. For the others the
    // cut runs from x = 10 at the bottom to 340 at the top, which centers it near `overlap`. Both
    // ends lie 20 outside the picture, so the ends of the white line stay out of sight.
    if (arena > 1) {
        const Vec2 bottom(10.0f, -20.0f), top(2.0f * overlap - 20.0f, height + 20.0f);
        // Replace is needed because filling with a transparent color would leave the paint as it
        // is. The white line comes afterwards and covers the raw edge.
        art.Replace(Figure::Polygon({{-20.0f, bottom.y}, bottom, top, {-20.0f, top.y}}), Colors::clear);
        art.Fill(Figure::Line({bottom, top}, 12.0f), Colors::white);
    }
    const std::shared_ptr<Sprite> sprite = art.ToSprite();
    // It fills the screen at about its own size, so one plain read a pixel is all that it needs.
    sprite->texture->hasMipMaps = false;
    sprite->texture->filterMode = FilterMode::Bilinear;
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Of(int arena) {
    return Resources::Load<Sprite>(PathOf(arena));
}

void Register() {
    // `arena` is captured by value because the baking function is kept beyond the loop's turn.
    for (int arena = 1; arena <= std::ssize(backdrops); ++arena)
        Resources::AddBakedAsset(PathOf(arena), [arena] { return Paint(arena); });
}

}  // namespace ArenaBackdrops

}  // namespace Brimo
