/*
 * Provides the surroundings of five arenas: sky material, ambient light and sun.
 * RegisterEnvironments registers the painted panorama and a factory for each row of the table, and
 * Make turns a row into an Environment. The panorama is tied to its row only by name, so the text
 * in the table and in the registration must match.
 */
#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "content/track/TrackContent.h"
#include "content/track/TrackParts.h"
#include "engine/assets/Resources.h"
#include "level/Environment.h"

namespace Brimo {
namespace {

struct Arena {
    Color zenith;
    Color horizon;
    Color ground;
    Color ambient;
    Color sun;
    Vec3 sunAngles;
    const char* panorama = nullptr;
};

constexpr float sunIntensity = 0.55f;

// The order sets the asset names: the first row becomes Environment_1, so a row put in between
// renames those after it.
constexpr Arena arenas[]{
    {Color::Hex(0x1560d8),
     Color::Hex(0xa9e0fa),
     Color::Hex(0x0a5fa6),
     Color::Hex(0x8c96a8),
     Color::Hex(0xfff2d8),
     {55, 35, 0},
     "IslandSky"},
    {Color::Hex(0x03040f),
     Color::Hex(0x1d2a66),
     Color::Hex(0x050818),
     Color::Hex(0x7a80a0),
     Color::Hex(0xffffff),
     {50, -40, 0}},
    {Color::Hex(0x0d1d4a),
     Color::Hex(0x4f9db0),
     Color::Hex(0x1b3f66),
     Color::Hex(0x8496b0),
     Color::Hex(0xe6f4ff),
     {48, 60, 0}},
    {Color::Hex(0x3a6fc4),
     Color::Hex(0xffcf94),
     Color::Hex(0xb56f35),
     Color::Hex(0x9a9090),
     Color::Hex(0xffe6bd),
     {50, -25, 0}},
    {Color::Hex(0x3a1a33),
     Color::Hex(0xe58a55),
     Color::Hex(0x6e2617),
     Color::Hex(0x9a8488),
     Color::Hex(0xffe2cc),
     {52, 20, 0}},
};

/// Where a ray meets a level sheet one unit above or below the eye, scaled to texture coordinates.
Vec2 OnSheet(float azimuth, float elevation, float scale) {
    // The distance is the cotangent of the elevation: 1 at 45 degrees, and about 115 at the lower
    // limit of 0.5, without which it would grow past all bounds at the horizon.
    const float distance = 1.0f / std::tan(std::max(std::abs(elevation), 0.5f) * Math::degToRad);
    return Vec2(std::cos(azimuth * Math::degToRad), std::sin(azimuth * Math::degToRad)) * (distance * scale);
}

Color Clouds(float azimuth, float elevation) {
    // The 7 degrees added keep clouds from being squeezed together near the horizon, where the
    // distance is then about 8 instead of 115.
    const float density = Noise::Fractal(OnSheet(azimuth, elevation + 7.0f, 0.1f), 8, 5, 11);
    const float cover = Math::SmoothStep(0.0f, 1.0f, Math::InverseLerp(0.53f, 0.63f, density));
    const Color cloud =
        Math::Lerp(Colors::white, Color::Hex(0xc4d8f0), Math::InverseLerp(0.6f, 0.8f, density));
    return cloud.WithAlpha(cover * Math::InverseLerp(0.5f, 6.0f, elevation) * 0.95f);
}

/// Open water, with shoals that rise to beaches and green islands.
Color Sea(float azimuth, float elevation) {
    const Vec2 place = OnSheet(azimuth, elevation, 0.05f);
    const float land = Noise::Fractal(place, 12, 5, 21);
    const float swell = Noise::Fractal(place, {220, 90}, 2, 22);
    Color sea = Math::Lerp(Color::Hex(0x0a5fb0), Color::Hex(0x1685cc), swell);
    // Each blend from here on covers the one before, so the order must stay shoal, beach, green.
    // With land at 0.68 the shoal is full, the sand covers about 0.7 of it and no green shows yet.
    sea = Math::Lerp(sea, Color::Hex(0x25b9d0), Math::InverseLerp(0.52f, 0.67f, land));
    sea = Math::Lerp(sea, Color::Hex(0xe6dcae), Math::InverseLerp(0.675f, 0.682f, land));
    sea = Math::Lerp(sea, Math::Lerp(Color::Hex(0x2a8a55), Color::Hex(0x58b062), swell),
                     Math::InverseLerp(0.69f, 0.7f, land));
    // The first factor fades the sea in slowly and would still leave about 0.04 at the horizon.
    // The second brings that to exactly 0, where the clouds are clear as well, so no seam shows.
    return sea.WithAlpha(Math::SmoothStep(0.0f, 1.0f, Math::InverseLerp(1.5f, -11.0f, elevation)) *
                         Math::InverseLerp(0.0f, -0.3f, elevation));
}

std::shared_ptr<Texture> PaintIslandSky() {
    Painter sky(2048, 1024);
    // This extent makes `place` count in degrees: x is the azimuth and y runs from 0 straight down
    // to 180 straight up, with the horizon at 90.
    sky.SetExtent({360.0f, 180.0f}).Shade([](Vec2 place, Color) {
        const float elevation = place.y - 90.0f;
        return elevation > 0.0f ? Clouds(place.x, elevation) : Sea(place.x, elevation);
    });
    return sky.ToTexture();
}

std::shared_ptr<Environment> Make(const Arena& arena) {
    auto environment = std::make_shared<Environment>();
    environment->skybox = Material::Create(Shaders::sky, Colors::white,
                                           arena.panorama ? TrackParts::GetTexture(arena.panorama) : nullptr);
    environment->skybox->SetColor("_ZenithColor", arena.zenith);
    environment->skybox->SetColor("_HorizonColor", arena.horizon);
    environment->skybox->SetColor("_GroundColor", arena.ground);
    environment->skybox->SetColor("_SunColor", arena.sun);
    environment->ambientColor = arena.ambient;
    environment->lightColor = arena.sun;
    environment->lightIntensity = sunIntensity;
    environment->lightEulerAngles = arena.sunAngles;
    return environment;
}

}  // namespace

void RegisterEnvironments() {
    TrackParts::AddTexture("IslandSky", PaintIslandSky);
    int id = 0;
    // The factories keep references to the rows, which is sound because the table is static.
    for (const Arena& arena : arenas)
        Resources::AddAsset(fmt::format("Environments/Environment_{}", ++id),
                            [&arena] { return Make(arena); });
}

}  // namespace Brimo
