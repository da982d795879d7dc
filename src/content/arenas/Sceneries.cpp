/*
 * Describes five far landscapes as functions of a direction or a place, which Panorama calls for
 * each pixel or step. A sky is built up with `Over`, from the farthest layer to the nearest.
 * Height and ground colour are asked for separately and share no state, so domes, towers and
 * coasts are worked out again from the place in both. Each pair must therefore use the same
 * parameters and seeds, or colours would slip off their shapes. The random draws have fixed seeds,
 * so a place looks the same each time it is asked about.
 */
#include "content/arenas/Sceneries.h"

#include "content/kit/Noise.h"

namespace Brimo {
namespace Sceneries {
namespace {

using Math::Lerp;
using namespace Panorama;

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

/// Noise over the landscape, 0..1, whose largest blotches are `size` across.
float Blotches(Vec2 place, float size, int octaves, int seed) {
    constexpr int cells = 256;
    // Turned, so that the lattice does not line up with the track's first straight.
    const Vec2 turned(0.8f * place.x + 0.6f * place.y, 0.8f * place.y - 0.6f * place.x);
    // At size 3.2 one unit of the noise's own space covers about 819 units of land, far more than
    // the 60 that the walk reaches.
    return Noise::Fractal(turned / (size * cells), cells, octaves, seed);
}

/// Sharp crests where the blotches cross their middle, 0..1.
float Ridges(Vec2 place, float size, int octaves, int seed) {
    // The absolute value folds the noise at 0.5, which makes the crease: 0.5 gives 1, 0.4 gives
    // 0.8, and both 0 and 1 give 0.
    return 1.0f - std::abs(2.0f * Blotches(place, size, octaves, seed) - 1.0f);
}

/// Noise that closes round the horizon.
float Around(const View& view, int cellsAround, int cellsUp, int octaves, int seed) {
    return Noise::Fractal({view.azimuth / 360.0f, view.elevation / 180.0f}, {cellsAround, cellsUp}, octaves,
                          seed);
}

Color Shaded(Color color, Color shade, float sunlight) {
    // Full colour is reached at a sunlight of about 0.87, so ground need not face the sun
    // squarely. `shade` tints the dark side rather than just dimming it.
    return Lerp(color * shade, color, sunlight * 1.15f);
}

// Each cell of 1.5 degrees holds one star, whose place, size and tint are drawn from the cell's
// numbers.
Color Stars(const View& view, float brightness) {
    constexpr float cellDegrees = 1.5f;
    const Vec2 at = Vec2(view.azimuth, view.elevation) / cellDegrees;
    const glm::ivec2 cell = glm::floor(at);
    const auto draw = [&](int seed) { return Noise::Hash(cell.x, cell.y, seed); };
    // The high power leaves few bright stars: a draw of 0.5 gives 0.008, and 0.9 gives 0.48.
    const float magnitude = std::pow(draw(1), 7.0f);
    // The star stays between 0.2 and 0.8 of its cell, at least 0.3 degrees from the border. Its
    // radius is at most 0.18, so no star is cut off where the next cell begins.
    const float distance =
        Math::Distance(at - Vec2(cell), 0.2f + 0.6f * Vec2(draw(2), draw(3))) * cellDegrees;
    const float light = Ramp(0.09f + 0.09f * magnitude, 0.0f, distance) * Math::Clamp01(magnitude * 3.0f);
    return Lerp(Hex(0xbcd4ff), Hex(0xfff0d8), draw(4)).WithAlpha(light * brightness);
}

/// A cratered ball, lit from the upper left. `offset` is in its radii.
Color Moon(Vec2 offset, Color color) {
    const float radius = Math::Length(offset);
    // Must come before the square root below, which has no real value outside the disc.
    if (radius > 1.0f) return Colors::clear;
    const Vec3 normal(offset, std::sqrt(1.0f - radius * radius));
    const float sunlight = Ramp(-0.1f, 0.7f, Math::Dot(normal, Math::Normalized(Vec3(-0.7f, 0.45f, 0.5f))));
    // Dividing by less towards the rim crowds the patches together there, as on a ball seen from
    // the front.
    const float seas = 0.72f + 0.28f * Ramp(0.4f, 0.6f, Blotches(offset / (0.6f + normal.z), 0.3f, 4, 7));
    return (color * (seas * (0.3f + 0.7f * sunlight))).WithAlpha(Ramp(1.0f, 0.96f, radius));
}

Color Clouds(const View& view, float cover, Color lit, Color shade) {
    // The sag brings the sheet down to about 8 units away at the horizon, so that the clouds there
    // do not shrink to a shimmer.
    const Vec2 place = view.OnSheet(7.0f);
    const float density = Blotches(place, 1.25f, 5, 11) + cover - 0.5f;
    // The same noise, slightly shifted and with fewer octaves, stands for the thickness: where it
    // is dense the cloud takes the shade colour.
    const float underside = Blotches(place * 1.04f, 1.25f, 3, 11) + cover - 0.5f;
    const float opacity = Ramp(0.53f, 0.62f, density) * Ramp(0.5f, 5.0f, view.elevation);
    return Lerp(lit, shade, Ramp(0.55f, 0.72f, underside)).WithAlpha(0.95f * opacity);
}

/// The nearest of some round buildings that stand scattered over a grid.
struct Dome {
    Vec2 offset;          ///< From its middle, in radii.
    float radius = 0.0f;  ///< 0 where there is none.

    // Looks at the one cell that holds the place, so a dome must fit in its cell. The middle stays
    // 0.3 of the spacing from the border, which `largestRadius` must not exceed; both callers keep
    // well below it.
    Dome(Vec2 place, float spacing, float share, float largestRadius) {
        const glm::ivec2 cell = glm::floor(place / spacing);
        const auto draw = [&](int seed) { return Noise::Hash(cell.x, cell.y, seed); };
        const Vec2 center = (Vec2(cell) + 0.3f + 0.4f * Vec2(draw(31), draw(32))) * spacing;
        // Leaves the radius at 0, which Covers and Clearing test before they use `offset`. No dome
        // has its middle within 2.5 units of the eye.
        if (draw(33) > share || Math::Length(center) < 2.5f) return;
        radius = largestRadius * (0.55f + 0.45f * draw(34));
        offset = (place - center) / radius;
    }

    bool Covers() const { return radius > 0.0f && Math::SqrLength(offset) < 1.0f; }
    float Height() const { return Covers() ? radius * std::sqrt(1.0f - Math::SqrLength(offset)) : 0.0f; }
    /// 1 on the open ground round it, falling to 0 further off.
    float Clearing() const { return radius > 0.0f ? Ramp(1.9f, 1.25f, Math::Length(offset)) : 0.0f; }

    // Call it where Covers holds, since it reads `offset` unchecked. The sines pass zero at 12
    // meridians and at each 20 degrees down from the top, and near those zeros the frame shows.
    Color Glass(Color pane, Color frame, float sunlight) const {
        const float meridian = std::abs(std::sin(6.0f * std::atan2(offset.y, offset.x)));
        const float parallel = std::abs(std::sin(9.0f * std::asin(Math::Clamp01(Math::Length(offset)))));
        const Color glass =
            Lerp(pane * 0.6f, pane, sunlight) + Colors::white * (0.5f * std::pow(sunlight, 12.0f));
        return Lerp(frame, glass, Ramp(0.08f, 0.3f, std::min(meridian, parallel)));
    }
};

namespace Island {

/// Below 0 is the sea's floor.
float Land(Vec2 place) {
    // Land within 3 units gets no lift; further out it is both more frequent and steeper. A rise
    // of 0.1 makes a height of 0.2 near by and 0.54 beyond 16 units.
    const float far = Ramp(3.0f, 16.0f, Math::Length(place));
    const float rise = Blotches(place, 3.2f, 5, 21) - 0.66f + 0.035f * far;
    return rise > 0.0f ? rise * (1.2f + (8.0f + 34.0f * far) * rise) : rise;
}

Color Ground(const Spot& spot) {
    // Asked for again because `Islands` flattens the sea to height 0, while the colours of the
    // water need the depth below it.
    const float land = Land(spot.place);
    const float grain = Blotches(spot.place * Vec2(1.0f, 2.2f), 0.07f, 2, 22);
    if (land > 0.0f) {
        const Color green = Lerp(Hex(0x1f8a4c), Hex(0x74c257), grain);
        // Steep slopes show rock and flatter ones green; the next line puts sand on the lowest
        // strip along the shore.
        const Color cover = Lerp(Hex(0x8d8576), green, Ramp(0.45f, 0.7f, spot.normal.y));
        return Shaded(Lerp(Hex(0xf6e8b8), cover, Ramp(0.008f, 0.018f, spot.height)), Hex(0x52739c),
                      spot.sunlight);
    }
    const Color open = Lerp(Hex(0x0758ad), Hex(0x1480cf), grain);
    const Color shoal = Lerp(open, Hex(0x2fd0d6), Ramp(-0.15f, 0.0f, land));
    // A thin line of foam where the floor almost reaches the surface.
    return Lerp(shoal, Colors::white, 0.8f * Ramp(-0.006f, -0.001f, land));
}

}  // namespace Island

namespace Space {

// Meets the line of sight with a ball whose middle is one unit away. The radius is just below 1,
// so the eye hovers close above it and the planet fills most of the view downwards.
Color Planet(const View& view) {
    constexpr float radius = 0.955f;
    // Tilted, so that its edge rises towards one side.
    const Vec3 center = Math::Normalized(Vec3(0.1f, -1.0f, 0.17f));
    const float along = Math::Dot(view.direction, center);
    // How far the line of sight passes from the middle. The bound guards the root against rounding
    // just below 0.
    const float miss = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const Color air = Hex(0x4aa8ff);
    if (along < 0.0f) return Colors::clear;
    // The air's glow fades fast outside the edge: 0.01 beyond it the alpha is down to about 0.16.
    if (miss >= radius) return air.WithAlpha(0.9f * std::exp((radius - miss) * 170.0f));

    // Taking the smaller of the two crossings gives the near side; from the middle to that point,
    // divided by the radius, is the unit normal.
    const Vec3 normal =
        (view.direction * (along - std::sqrt(radius * radius - miss * miss)) - center) / radius;
    const Vec2 place = Vec2(normal.x, normal.z) * 40.0f;
    const float land = Blotches(place, 2.4f, 6, 41);
    const Color sea = Lerp(Hex(0x061f5c), Hex(0x0d5aa0), Ramp(0.42f, 0.56f, land));
    const Color soil = Lerp(Hex(0x2b6a3e), Hex(0x9a8350), Ramp(0.58f, 0.7f, land));
    const Vec2 swirl = place + 0.9f * Vec2(Blotches(place, 1.5f, 2, 42), land);
    const float cloud = Ramp(0.54f, 0.72f, Blotches(swirl, 0.9f, 5, 43));
    const Color surface = Lerp(Lerp(sea, soil, Ramp(0.555f, 0.565f, land)), Hex(0xb9cdea), 0.75f * cloud);
    // The high power keeps the air to the rim: at 0.98 of the radius it has a share of about 0.43,
    // and near the middle almost none.
    return Lerp(surface, air, 0.9f * std::pow(miss / radius, 36.0f));
}

/// `at` is in degrees from its hub.
Color Station(Vec2 at) {
    // The whole station fits within this circle, so the rest of the sky skips the work below.
    if (Math::SqrLength(at) > 17.0f * 17.0f) return Colors::clear;
    const Vec2 upright(0.96f * at.x + 0.28f * at.y, 0.96f * at.y - 0.28f * at.x);
    // Stretching y before measuring a circle draws it squashed, which shows the wheel at a slant.
    const Vec2 inWheel(upright.x, upright.y * 2.8f);
    const auto solid = [](float distance) { return Ramp(0.07f, -0.07f, distance); };
    const auto box = [&](Vec2 center, Vec2 half) {
        // Taking the absolute value first mirrors the box over both axes, so the one call for the
        // solar panels draws four.
        const Vec2 beyond = glm::abs(glm::abs(upright) - center) - half;
        return solid(std::max(beyond.x, beyond.y));
    };
    const Color hull = Lerp(Hex(0xe8eef8), Hex(0x566384), Ramp(-9.0f, 9.0f, upright.x));

    const float cells = 0.75f + 0.25f * solid(0.12f - Math::PingPong(upright.x, 0.45f));
    Color color = (Hex(0x2f62d8) * cells).WithAlpha(box({3.2f, 4.6f}, {2.5f, 0.65f}));
    color = Over(hull.WithAlpha(std::max(box({0.0f, 4.6f}, {5.7f, 0.07f}), box({}, {0.3f, 5.6f}))), color);
    // Zero where x and y are equally large, which makes two crossing diagonals and so four spokes.
    const float spoke = std::abs(std::abs(inWheel.x) - std::abs(inWheel.y)) - 0.4f;
    color = Over((hull * 0.7f).WithAlpha(solid(spoke) * solid(Math::Length(inWheel) - 9.0f)), color);
    // Three rims, each shifted and brighter than the last, overlap to give the wheel its depth.
    // The middle one carries the windows.
    for (const float depth : {-0.5f, 0.0f, 0.5f}) {
        const float rim = std::abs(Math::Length(Vec2(upright.x, (upright.y - depth) * 2.8f)) - 9.5f) - 0.75f;
        const bool isWindow = depth == 0.0f && Math::PingPong(upright.x, 0.4f) < 0.2f;
        color = Over((isWindow ? Hex(0xffd98a) : hull * (0.75f + 0.5f * depth)).WithAlpha(solid(rim)), color);
    }
    return Over(
        Lerp(Colors::white, Hex(0x566384), Ramp(-1.1f, 1.1f, upright.x)).WithAlpha(box({}, {1.0f, 1.5f})),
        color);
}

Color Sky(const View& view) {
    const Color planet = Planet(view);
    // An opaque planet hides all the layers below, so they need not be worked out.
    if (planet.a == 1.0f) return planet;
    // The band's middle climbs and falls by 12 degrees with the direction's x, so it lies aslant
    // over the horizon.
    const float band = Ramp(20.0f, 0.0f, std::abs(view.elevation - 6.0f - 12.0f * view.direction.x));
    const float gas = Around(view, 14, 12, 5, 44);
    Color sky = Lerp(Hex(0x3b2a9c), Hex(0xc24fa8), Ramp(0.5f, 0.75f, gas))
                    .WithAlpha(0.55f * band * Ramp(0.35f, 0.75f, gas));
    sky = Over(Stars(view, 1.0f), sky);
    sky = Over(Moon(view.From(335.0f, 7.0f) / 2.6f, Hex(0xe4e6ee)), sky);
    for (const auto& [azimuth, scale] : {std::pair(24.0f, 1.0f), {135.0f, 1.9f}, {250.0f, 1.3f}}) {
        // The scale multiplies the offset, so a larger one draws a smaller station.
        sky = Over(Station(view.From(azimuth, 4.5f) * scale), sky);
    }
    return Over(planet, sky);
}

}  // namespace Space

namespace Ice {

// Shared by Height and Ground, so that the glass lies exactly on the dome's shape.
Dome BaseAt(Vec2 place) {
    return {place, 3.4f, 0.3f, 0.42f};
}

float Height(Vec2 place) {
    const float far = Ramp(5.0f, 20.0f, Math::Length(place));
    const float massif = Ramp(0.5f, 0.75f, Blotches(place, 5.0f, 2, 51) + 0.12f * far);
    // The test spares the five octaves of ridges where no massif stands. Peaks grow from 0.35 near
    // by to 3.25 far off.
    const float peaks =
        massif > 0.0f ? massif * std::pow(Ridges(place, 2.6f, 5, 52), 2.0f) * (0.35f + 2.9f * far) : 0.0f;
    const Dome base = BaseAt(place);
    // Levels the ground round a base to 0.02, which is high enough for Ground to paint it as snow
    // and not as sea ice.
    return Lerp(peaks, 0.02f, base.Clearing()) + base.Height();
}

Color Ground(const Spot& spot) {
    if (const Dome base = BaseAt(spot.place); base.Covers())
        return base.Glass(Hex(0xffb347), Hex(0x3a3550), 0.4f + spot.sunlight);
    const Color snow = Lerp(Hex(0x1a2f66), Hex(0x6484b8), spot.sunlight * spot.sunlight);
    if (spot.height > 0.008f) return snow;
    constexpr int cells = 512;
    const Noise::Cell floe =
        Noise::Cells((spot.place + 0.12f * Blotches(spot.place, 0.2f, 2, 53)) / (0.42f * cells), cells, 54);
    const float lead = 0.03f + 0.4f * Ramp(0.4f, 0.7f, Blotches(spot.place, 2.0f, 2, 55));
    // Dark water shows within `lead` of a floe's edge, so the slow noise above opens wide channels
    // in some places and hairlines in others.
    return Lerp(Hex(0x061a3c), Lerp(Hex(0x1f4078), Hex(0x365e94), floe.value),
                Ramp(lead, lead + 0.025f, floe.toEdge));
}

Color Sky(const View& view) {
    Color sky = Stars(view, Ramp(1.0f, 10.0f, view.elevation));
    // Sampled at elevation 0, the noise depends on the azimuth alone, so a curtain has one hem and
    // one strength from top to bottom.
    const View onHorizon{view.azimuth, 0.0f};
    for (int curtain = 0; curtain < 3; ++curtain) {
        // The first curtain's hem wanders between -4 and 15 degrees, and each further one starts 3
        // higher.
        const float hem = -4.0f + 3.0f * static_cast<float>(curtain) +
                          19.0f * Around(onHorizon, 9 + 2 * curtain, 1, 2, 56 + curtain);
        const float above = view.elevation - hem;
        if (above < -1.0f) continue;
        const float rays = 0.45f + 0.75f * Around(view, 220, 2, 2, 60 + curtain);
        const float strength = Ramp(0.3f, 0.6f, Around(onHorizon, 7, 1, 1, 64 + curtain));
        // The light comes up over 1.5 degrees at the hem and then dies away upwards, more slowly
        // along the stronger rays, which therefore reach higher.
        const float light =
            Ramp(-1.0f, 0.5f, above) * std::exp(-std::max(above, 0.0f) / (5.0f * rays)) * rays * strength;
        sky = Over(Lerp(Hex(0x4dffb0), Hex(0x9a5cff), Ramp(1.5f, 9.0f, above))
                       .WithAlpha(Math::Clamp01(0.85f * light)),
                   sky);
    }
    return sky;
}

}  // namespace Ice

namespace Dunes {

/// The block of the city that a place lies in. Its height is 0 in the streets and out in the sand.
struct Tower {
    float height = 0.0f;
    float tint = 0.0f;
    Vec2 offset;  ///< From its middle, in blocks.

    explicit Tower(Vec2 place) {
        constexpr float block = 0.75f;
        const glm::ivec2 cell = glm::floor(place / block);
        const Vec2 center = (Vec2(cell) + 0.5f) * block;
        const float distance = Math::Length(center);
        // The city is a ring from 9 to 22 units out; elsewhere the height stays 0.
        if (distance < 9.0f || distance > 22.0f) return;
        const float downtown = Ramp(0.54f, 0.78f, Blotches(center, 6.0f, 1, 71));
        tint = Noise::Hash(cell.x, cell.y, 72);
        offset = (place - center) / block;
        const float fromAxis = std::max(std::abs(offset.x), std::abs(offset.y));
        // The power makes tall towers rare: a draw of 0.5 gives 0.64 at full downtown, and a draw
        // of 1 gives 3.65.
        const float full = downtown * (0.35f + 3.3f * std::pow(Noise::Hash(cell.x, cell.y, 73), 3.5f));
        // The larger of the two axes makes a square footprint, at most 0.36 of a block from the
        // middle, which leaves streets between. Towers step up from 0.82 of their height at the
        // outside to a thin spire of 1.2.
        if (downtown > 0.05f && fromAxis < 0.24f + 0.12f * tint)
            height = full * (fromAxis < 0.04f ? 1.2f : fromAxis < 0.17f ? 1.0f : 0.82f);
    }
};

float Sand(Vec2 place) {
    // Squeezing x stretches the dunes along it, and the added noise bends their crests.
    const Vec2 blown = place * Vec2(0.55f, 1.0f) + 0.9f * Blotches(place, 1.7f, 2, 74);
    return 0.26f * std::pow(Ridges(blown, 0.95f, 1, 75), 1.6f) + 0.035f * Ridges(blown, 0.23f, 1, 76);
}

Color Ground(const Spot& spot) {
    const Tower tower(spot.place);
    // The same comparison as the maximum in `Desert`: where the sand is at least as high, the
    // surface is sand.
    if (tower.height <= Sand(spot.place))
        return Lerp(Hex(0x8a4526), Hex(0xeaa04e), Ramp(0.35f, 0.95f, spot.sunlight));
    // The larger offset tells which pair of walls the point is on. The two pairs differ in
    // brightness, which gives the towers their corners.
    const bool facesSun = std::abs(tower.offset.x) > std::abs(tower.offset.y);
    const Color wall = Lerp(Hex(0x2c2450), Hex(0x3a3868), tower.tint) * (facesSun ? 1.2f : 0.85f);
    const glm::ivec2 window = glm::floor(Vec2((spot.place.x + spot.place.y) * 9.0f, spot.height * 18.0f));
    // Alternate floors can have lit windows, and about one window in seven on them is lit.
    return window.y % 2 == 0 && Noise::Hash(window.x, window.y, 77) > 0.86f ? Hex(0xb88a68) : wall;
}

Color Sky(const View& view) {
    const float fromSun = Math::Length(view.From(335.0f, 7.5f));
    // A disc with a soft edge between 2.3 and 2.6 degrees, joined to a wide glow by taking the
    // stronger of the two.
    const Color sun =
        Hex(0xfff6d0).WithAlpha(std::max(Ramp(2.6f, 2.3f, fromSun), 0.8f * std::exp(-fromSun / 7.0f)));
    const Color cloud = Clouds(view, 0.46f, Hex(0xffe2b8), Hex(0xe89478));
    return Over(cloud.WithAlpha(0.7f * cloud.a), sun);
}

}  // namespace Dunes

namespace Canyons {

Dome ColonyAt(Vec2 place) {
    return {place, 3.6f, 0.42f, 0.6f};
}

float Height(Vec2 place) {
    constexpr float terraces = 4.0f;
    const float level = Ramp(0.36f, 0.66f, Blotches(place, 2.6f, 5, 81)) * terraces;
    // Squeezes each rise into part of its step, which leaves flat terraces between cliffs. Level
    // 2.3 stays at 2 and gives 0.5, while 2.75 is halfway up the cliff and gives 0.625.
    const float stepped = (std::floor(level) + Ramp(0.55f, 0.95f, level - std::floor(level))) / terraces;
    const float far = Ramp(6.0f, 26.0f, Math::Length(place));
    const float rock = -0.55f + stepped * (0.8f + 2.4f * far) + 0.025f * Blotches(place, 0.12f, 2, 82);
    const Dome colony = ColonyAt(place);
    // Colonies stand on level ground that rises with distance, from 0.25 to 1.15, so the far ones
    // are not lost behind the rock.
    return Lerp(rock, 0.25f + 0.9f * far, colony.Clearing()) + colony.Height();
}

Color Ground(const Spot& spot) {
    if (const Dome colony = ColonyAt(spot.place); colony.Covers())
        return colony.Glass(Hex(0x5fe3e8), Hex(0xf2f0ea), spot.sunlight);
    const Color strata =
        Lerp(Hex(0x7c2a1a), Hex(0xcf6b3a), Blotches({spot.height, 0.02f * spot.place.x}, 0.04f, 2, 83));
    const Color dust = Lerp(Hex(0x7a2c1c), Hex(0xc65a2e), Ramp(-0.6f, 0.3f, spot.height));
    // Dust settles where the ground is flat, and steep faces show their strata.
    return Shaded(Lerp(strata, dust, Ramp(0.7f, 0.92f, spot.normal.y)), Hex(0x6a4a66), spot.sunlight);
}

Color Sky(const View& view) {
    Color sky = Stars(view, 0.7f * Ramp(8.0f, 22.0f, view.elevation));
    sky = Over(Moon(view.From(20.0f, 7.5f) / 3.4f, Hex(0xffd9c0)), sky);
    sky = Over(Moon(view.From(205.0f, 9.0f) / 1.8f, Hex(0xf0c8c0)), sky);
    // Ten cells round and 70 up make each 36 degrees wide and under 3 high, so the dust lies in
    // long flat streaks.
    const float dust = Ramp(0.5f, 0.8f, Around(view, 10, 70, 4, 84)) * Ramp(16.0f, 3.0f, view.elevation);
    return Over(Hex(0xffb98a).WithAlpha(0.5f * dust), sky);
}

}  // namespace Canyons
}  // namespace

Scenery Islands() {
    return {.sky = [](const View& view) { return Clouds(view, 0.5f, Colors::white, Hex(0xbcd2ee)); },
            .height = [](Vec2 place) { return std::max(Island::Land(place), 0.0f); },
            .ground = Island::Ground,
            .visibility = 17.0f};
}

Scenery Orbit() {
    // The null height makes the painter skip the ground; the planet below is part of the sky.
    return {.sky = Space::Sky};
}

Scenery Arctic() {
    return {.sky = Ice::Sky, .height = Ice::Height, .ground = Ice::Ground, .visibility = 30.0f};
}

Scenery Desert() {
    return {.sky = Dunes::Sky,
            .height = [](Vec2 place) { return std::max(Dunes::Sand(place), Dunes::Tower(place).height); },
            .ground = Dunes::Ground,
            .visibility = 24.0f};
}

Scenery Mars() {
    return {.sky = Canyons::Sky, .height = Canyons::Height, .ground = Canyons::Ground, .visibility = 19.0f};
}

}  // namespace Sceneries

}  // namespace Brimo
