/*
 * Shapes six ball models from bands, plates, tiles and turned profiles, and lists them in one
 * table. Each model has separate functions for its tire, body and core, and Fireball has one more
 * for its inner tire. A function keeps no state: it writes into the builder it is given, where the
 * paint set by Use holds for the shapes that follow. As the parts turn separately, their angles
 * and radii depend on each other: what shines in a gap reaches under its neighbours and lies below
 * their surface.
 */
#include "content/spheres/SphereModels.h"

#include "content/spheres/SphereBuilder.h"

namespace Brimo {

namespace {

constexpr float radius = SphereBuilder::radius;

constexpr Color rubber = Color::Hex(0x262c3c);
constexpr Color tread = Color::Hex(0x475066);
constexpr Color carbon = Color::Hex(0x161922);
constexpr Color steel = Color::Hex(0xaab4c6);
constexpr Color pearl = Color::Hex(0xf6f8fc);

constexpr Color Glow(std::uint32_t rgb) {
    return SphereBuilder::Glow(Color::Hex(rgb));
}

/// A lamp in a ring, at the end of the axle.
void AddEye(SphereBuilder& b, Color ring, Color lamp, float size, int segments = 24) {
    // Each pair is a distance from the axle and a place along it. The rings overlap so that no
    // slit opens: for a size of 0.2 the rim ends 0.14 from the axle but the dark disc starts at
    // 0.144, and the lamp starts at 0.11 beneath a disc that ends at 0.1.
    b.Use(ring).Hub({{size * 1.08f, 0.42f}, {size, 0.478f}, {size * 0.78f, 0.488f}, {size * 0.7f, 0.47f}},
                    segments);
    b.Use(carbon).Hub({{size * 0.72f, 0.472f}, {size * 0.5f, 0.472f}}, segments);
    b.Use(lamp).Hub({{size * 0.55f, 0.47f}, {size * 0.4f, 0.492f}, {0.0f, radius}}, segments);
}

/// A ball that shines through the gaps in a shell, hottest at the hubs.
void AddGlowingBall(SphereBuilder& b, float size, Color middle, Color hubs) {
    b.Hub(MeshBuilder::Arc({}, size, -90.0f, 90.0f, 10), 20);
    // The share runs from 0 in the middle plane to 1 at the hubs. Callers add their eyes after
    // this, so the eyes keep their own colours.
    b.Recolor([&](Vec3 point, Vec3, Color) { return Math::Lerp(middle, hubs, std::abs(point.x) / size); });
}

/// The friendly first sphere: orange halves round a chunky tire.
namespace Ovi {

constexpr Color light = Glow(0x35e0ff);

void Tire(SphereBuilder& b) {
    b.Use(rubber).Band(-16, 16, 0.488f, 0.04f);
    b.Pattern(12, [&](int i) {
        b.Use(i % 4 == 0 ? pearl : tread).Plate({1, 14}, {0, 19}, -7, radius, 0.014f);
    });
}

void Body(SphereBuilder& b) {
    b.BothSides([&] {
        b.Use(Color::Hex(0xff8a1f)).Band(21, 64, 0.487f, 0.03f);
        b.Use(pearl).Band(43, 48, 0.489f);
        b.Use(Glow(0xff3b30)).Plate({26, 38}, {-72, -64}, 0, 0.492f, 0.008f);
        b.Use(Glow(0xfffbe0)).Plate({26, 38}, {70, 82}, 0, 0.492f, 0.008f);
    });
}

void Core(SphereBuilder& b) {
    b.BothSides([&] {
        // The tire ends at 16 degrees and the body starts at 21. This band fills the gap with a
        // degree to spare on each side, and its radius of 0.476 keeps it below their 0.488 and
        // 0.487.
        b.Use(light).Band(15, 22, 0.476f);
        AddEye(b, pearl, light, 0.205f);
    });
}

}  // namespace Ovi

/// Yellow and black scales that sweep back to a pair of wings.
namespace Hornet {

constexpr Color yellow = Color::Hex(0xffd012);
constexpr Color light = Glow(0xffa21a);

void Tire(SphereBuilder& b) {
    b.Use(carbon).Band(-13, 13, 0.49f, 0.04f);
    b.Pattern(9, [&](int i) {
        b.Use(i % 3 == 0 ? yellow : tread).Plate({0, 12}, {0, 17}, -16, radius, 0.012f);
    });
}

void Body(SphereBuilder& b) {
    b.Pattern(6, [&](int) {
        // Yellow takes 36 degrees and black the next 24, so six pairs close the full circle of
        // 360.
        b.Use(yellow).Plate({16, 66}, {0, 36}, -42, 0.488f, 0.025f);
        b.Use(carbon).Plate({16, 66}, {36, 60}, -42, 0.474f, 0.0f);
    });
    b.BothSides([&] {
        b.Use(Color::Hex(0xcfeaff));
        // The right-hand turn applies first: it lays the outline along the direction of travel,
        // then the -38 degrees lean its upper edge outwards.
        b.Group(
            Math::TRS({0.27f, 0.37f, 0.02f}, Math::AngleAxis(-38, Dir::forward) * Math::Euler(0, 90, 0),
                      Vec3(1.0f)),
            [&] {
                b.Prism({{-0.16f, 0}, {0.06f, 0.12f}, {0.3f, 0.15f}, {0.25f, 0.02f}, {0.16f, -0.04f}}, 0.02f);
            });
    });
}

void Core(SphereBuilder& b) {
    b.BothSides([&] {
        b.Use(light).Band(12, 17, 0.47f);
        AddEye(b, rubber, light, 0.225f, 6);
    });
}

}  // namespace Hornet

/// Red flames over a furnace, with a turbine between its twin tires.
namespace Fireball {

constexpr Color red = Color::Hex(0xd8182a);

void Tire(SphereBuilder& b) {
    b.BothSides([&] { b.Use(carbon).Band(9, 20, 0.498f, 0.05f); });
    b.Pattern(6, [&](int) { b.Use(steel).Plate({9, 20}, {0, 8}, -5, 0.503f, 0.0f); });
}

void InnerTire(SphereBuilder& b) {
    // The twin tires leave 9 degrees free on each side of the middle, and this band runs on to 10
    // to hide its edges beneath them. The blades stop at 0.482, below the tires' 0.498.
    b.Use(Glow(0xffd23a)).Band(-10, 10, 0.462f);
    b.Pattern(10, [&](int) { b.Use(Color::Hex(0x7a1010)).Plate({0, 10}, {0, 12}, -12, 0.482f, 0.02f); });
}

void Body(SphereBuilder& b) {
    const auto flame = [](float across) {
        // At 0 the flame is a tip from -49 to -47 degrees, and at 1 it spans about -18 to 30.
        // Seven flames have some 51 degrees each, so the widest part of 48 just fits.
        const float middle = -48.0f * (1.0f - across) + 9.0f * std::sin(across * 7.0f);
        const float half = 1.0f + 23.0f * std::sqrt(across);
        return Vec2(middle - half, middle + half);
    };
    b.Pattern(7, [&](int) { b.Use(red).Plate({21, 68}, flame, 0.49f, 0.035f, {8, 3}); });
    b.Recolor([](Vec3 point, Vec3, Color color) {
        return Math::Lerp(Color::Hex(0xff4d1a), color, std::abs(point.x) * 5.0f - 0.9f);
    });
}

void Core(SphereBuilder& b) {
    AddGlowingBall(b, 0.455f, Glow(0xff7a00), Glow(0xfff06a));
    b.BothSides([&] { AddEye(b, carbon, Glow(0xffc62e), 0.2f); });
}

}  // namespace Fireball

/// A white and blue racer with jets at its back.
namespace SpeedRay {

constexpr Color blue = Color::Hex(0x1560ff);
constexpr Color light = Glow(0x7df3ff);

void Tire(SphereBuilder& b) {
    b.Use(Color::Hex(0x10214d)).Band(-10, 10, 0.498f, 0.04f);
    b.Pattern(3, [&](int) {
        b.Use(light).Plate({0, 5}, [](float across) { return Vec2(0, 75) + Vec2(55, -8) * across; }, 0.502f,
                           0.0f, {1, 8});
    });
}

void Body(SphereBuilder& b) {
    b.BothSides([&] {
        b.Use(blue).Band(12, 60, 0.478f, 0.03f);
        b.Use(pearl).Plate({12, 60}, [](float across) { return Vec2(-55 + 60 * across, 215 - 30 * across); },
                           0.49f, 0.014f, {5, 22});
        b.Use(blue).Plate({22, 28}, {-10, 190}, 0, 0.493f, 0.0f);
        // Profiles are turned about the upright axis, so the tilt of -90 points the jet backwards.
        // Both profiles below rely on this one placement.
        b.At({0.27f, 0.1f, -0.36f}, {-90, 0, 0});
        b.Use(steel).Lathe({{0.1f, -0.08f}, {0.1f, 0.06f}, {0.082f, 0.12f}, {0.066f, 0.12f}, {0.06f, 0.085f}},
                           16);
        b.Use(light).Lathe({{0.062f, 0.088f}, {0.0f, 0.1f}}, 16);
    });
}

void Core(SphereBuilder& b) {
    b.BothSides([&] {
        b.Use(carbon).Band(8, 14, 0.46f);
        b.Use(light).Band(58, 80, 0.46f);
        b.Use(steel).Band(59, 63, 0.494f, 0.03f).Hub({{0.09f, 0.44f}, {0.07f, 0.485f}, {0.0f, radius}});
    });
    b.Pattern(10, [&](int) { b.Use(Color::Hex(0x10214d)).Plate({62, 82}, {0, 20}, 40, 0.48f, 0.0f); });
}

}  // namespace SpeedRay

/// Nine violet petals a side, set in gold round a pink star.
namespace Nova9 {

constexpr Color gold = Color::Hex(0xffc548);
constexpr Color light = Glow(0xff4fd8);

void Tire(SphereBuilder& b) {
    b.Use(Color::Hex(0x1d1038)).Band(-11, 11, 0.492f);
    b.BothSides([&] { b.Use(gold).Band(10, 14, radius, 0.04f); });
    b.Pattern(9, [&](int) {
        // With 1.01 instead of 1 the tip keeps a width of 0.26 degrees, so its two corners stay
        // apart.
        b.Use(Glow(0xffc8f4))
            .Plate({0, 7}, [](float across) { return Vec2(-13, 13) * (1.01f - across); }, 0.497f, 0.0f,
                   {1, 3});
    });
}

void Body(SphereBuilder& b) {
    const auto petal = [](float across) {
        // The half width grows from 1 to 18 degrees, then holds once `across` passes about 0.45.
        // Nine petals stand 40 degrees apart, so the widest part of 36 leaves a gap of 4.
        return Vec2(-1, 1) * (1.0f + 17.0f * std::sqrt(std::min(across * 2.2f, 1.0f)));
    };
    b.Pattern(9, [&](int) { b.Use(Colors::white).Plate({15, 69}, petal, 0.488f, 0.035f, {7, 2}); });
    // This ignores the white set above and picks the violet from the distance to the middle plane
    // alone.
    b.Recolor([](Vec3 point, Vec3, Color) {
        return Math::Lerp(Color::Hex(0x8c4dff), Color::Hex(0x3a1499), std::abs(point.x) * 2.6f - 0.3f);
    });
}

void Core(SphereBuilder& b) {
    AddGlowingBall(b, 0.455f, light, Glow(0xffb8f0));
    b.BothSides([&] { AddEye(b, gold, light, 0.19f, 9); });
}

}  // namespace Nova9

/// A honeycomb of armour over a green reactor.
namespace Hexadrone {

constexpr Color light = Glow(0x3dff9a);

/// The points of an icosahedron whose edges are cut in three, with a corner at each hub.
std::vector<Vec3> CellCenters() {
    std::vector<Vec3> corners{Dir::right, Dir::left};
    for (int i = 0; i < 10; ++i)
        corners.push_back(SphereBuilder::Direction(i % 2 == 0 ? 26.565f : -26.565f, 36.0f * i));
    // Neighbouring corners have a dot product of about 0.447, other pairs of different corners
    // -0.447 or -1.
    const auto touch = [&](std::size_t i, std::size_t j) { return Math::Dot(corners[i], corners[j]) > 0.4f; };

    std::vector<Vec3> centers = corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t j = 0; j < corners.size(); ++j) {
            if (i == j || !touch(i, j)) continue;
            // Weights of 2 and 1 give the point a third of the way along the edge. The same pair
            // comes up again with i and j swapped and gives the other third, so 30 edges add 60
            // points.
            centers.push_back(Math::Normalized(corners[i] * 2.0f + corners[j]));
            // Only i < j < k gets through, so each of the 20 faces adds its middle once. With the
            // 12 corners that makes 92 cells.
            for (std::size_t k = j + 1; i < j && k < corners.size(); ++k) {
                if (touch(i, k) && touch(j, k))
                    centers.push_back(Math::Normalized(corners[i] + corners[j] + corners[k]));
            }
        }
    }
    return centers;
}

/// Lays a tile, a little smaller than its cell, on each cell that `colorOf` gives a colour.
void AddCells(SphereBuilder& b, const std::function<std::optional<Color>(Vec3)>& colorOf) {
    const std::vector<Vec3> centers = CellCenters();
    for (const Vec3& center : centers) {
        const std::optional<Color> color = colorOf(center);
        if (!color) continue;
        std::vector<Vec3> neighbours;
        // Cells that touch have dot products above 0.91 and the next ones out stay below 0.8, so
        // this finds five neighbours round an icosahedron corner and six round the other cells.
        std::ranges::copy_if(centers, std::back_inserter(neighbours),
                             [&](Vec3 other) { return other != center && Math::Dot(other, center) > 0.88f; });
        const Vec3 start = Math::ProjectOnPlane(neighbours.front(), center);
        // Once sorted by angle, successive neighbours also lie side by side on the ball, which the
        // pairing below needs.
        std::ranges::sort(neighbours, {}, [&](Vec3 other) {
            return Math::SignedAngle(start, Math::ProjectOnPlane(other, center), center);
        });

        std::vector<Vec3> corners;
        // Each tile corner lies between the centre and two successive neighbours, the last paired
        // with the first. A weight of 1 for the centre would make the tiles meet; 1.35 draws the
        // corners inwards.
        for (std::size_t i = 0; i < neighbours.size(); ++i)
            corners.push_back(
                Math::Normalized(center * 1.35f + neighbours[i] + neighbours[(i + 1) % neighbours.size()]));
        b.Use(*color).Tile(corners, radius, 0.025f);
    }
}

/// The cells between these sides roll; the rest stand still.
constexpr float rollingWidth = 0.6f;

void Tire(SphereBuilder& b) {
    AddCells(b, [](Vec3 cell) -> std::optional<Color> {
        // The limit falls between rows of cells at about 0.515 and 0.727, so rounding cannot move
        // a cell across it.
        if (std::abs(cell.x) > rollingWidth) return std::nullopt;
        const bool isPentagon = std::abs(std::abs(cell.x) - 0.4472f) < 0.005f;
        return isPentagon ? Color::Hex(0x19c97a) : Color::Hex(0x343d4f);
    });
}

void Body(SphereBuilder& b) {
    b.BothSides([&] { b.Use(steel).Band(43, 50, 0.497f, 0.04f); });
    b.Pattern(6, [&](int) { b.Use(pearl).Plate({52, 68}, {3, 57}, 0, 0.488f, 0.025f); });
}

void Core(SphereBuilder& b) {
    AddGlowingBall(b, 0.468f, light, light);
    b.BothSides([&] { AddEye(b, rubber, light, 0.185f, 6); });
}

}  // namespace Hexadrone

// Only Fireball sets an inner tire. It stays null for the others, so whoever calls the shapes has
// to test it.
constexpr SphereModel models[] = {
    {DuravOdadidModels::Ovi, Ovi::Tire, Ovi::Body, Ovi::Core},
    {DuravOdadidModels::Hornet, Hornet::Tire, Hornet::Body, Hornet::Core},
    {DuravOdadidModels::Fireball, Fireball::Tire, Fireball::Body, Fireball::Core, Fireball::InnerTire},
    {DuravOdadidModels::SpeedRay, SpeedRay::Tire, SpeedRay::Body, SpeedRay::Core},
    {DuravOdadidModels::Nova9, Nova9::Tire, Nova9::Body, Nova9::Core},
    {DuravOdadidModels::Hexadrone, Hexadrone::Tire, Hexadrone::Body, Hexadrone::Core},
};

}  // namespace

std::span<const SphereModel> SphereModel::All() {
    return models;
}

}  // namespace Brimo
