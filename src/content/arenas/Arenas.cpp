/*
 * Pairs each scenery with its colours and sun, and registers two assets for it: a panorama, and an
 * environment that loads that panorama by its path. The same sun angles light the painted
 * landscape and the scene, so that the two agree.
 */
#include "content/arenas/Arenas.h"

#include "content/arenas/Sceneries.h"
#include "engine/assets/Resources.h"
#include "level/Environment.h"

namespace Brimo {
namespace {

/// Colours are 0xRRGGBB.
struct Arena {
    Panorama::Scenery (*scenery)();
    std::uint32_t zenith;
    std::uint32_t horizon;
    std::uint32_t ground;
    std::uint32_t ambient;
    std::uint32_t sun;
    Vec3 sunAngles;
};

constexpr float sunIntensity = 0.55f;

constexpr Arena arenas[]{
    {Sceneries::Islands, 0x1560d8, 0xa9e0fa, 0x0a5fa6, 0x8c96a8, 0xfff2d8, {55, 35, 0}},
    {Sceneries::Orbit, 0x02030c, 0x0b1238, 0x08245c, 0x7a80a0, 0xffffff, {50, -40, 0}},
    {Sceneries::Arctic, 0x050c2c, 0x1d5a7c, 0x0e2c58, 0x8496b0, 0xe6f4ff, {48, 60, 0}},
    {Sceneries::Desert, 0x2f5fb8, 0xffc488, 0xb56f35, 0x9496a0, 0xffeed2, {50, -65, 0}},
    {Sceneries::Mars, 0x2a1230, 0xe08250, 0x6e2617, 0x929298, 0xfff0e0, {52, 50, 0}},
};

std::shared_ptr<Environment> MakeEnvironment(const Arena& arena, const std::string& panoramaPath) {
    auto environment = std::make_shared<Environment>();
    // `sky` refers to the material that the environment now holds, so the calls below change the
    // skybox itself.
    Material& sky = *(environment->skybox = Material::Create(Shaders::sky));
    Panorama::Mount(Resources::Load<Texture>(panoramaPath), sky);
    // These colours make the plain gradient that shows wherever the panorama is transparent.
    sky.SetColor("_ZenithColor", Color::Hex(arena.zenith));
    sky.SetColor("_HorizonColor", Color::Hex(arena.horizon));
    sky.SetColor("_GroundColor", Color::Hex(arena.ground));
    sky.SetColor("_SunColor", Color::Hex(arena.sun));
    environment->ambientColor = Color::Hex(arena.ambient);
    environment->lightColor = Color::Hex(arena.sun);
    environment->lightIntensity = sunIntensity;
    environment->lightEulerAngles = arena.sunAngles;
    return environment;
}

}  // namespace

void RegisterArenas() {
    // The number in the asset names is the place in the table, from 1, so moving a row renumbers
    // its arena. It goes up only in the second name, so both names of a pass share it.
    for (int id = 1; const Arena& arena : arenas) {
        const std::string panoramaPath = fmt::format("Environments/Panorama_{}", id);
        Resources::AddBakedAsset(panoramaPath, [&arena] {
            // A light shines along its forward axis, so back, turned by the same angles, points
            // towards the sun.
            return Panorama::Paint(arena.scenery(), Math::Euler(arena.sunAngles) * Dir::back);
        });
        Resources::AddAsset(fmt::format("Environments/Environment_{}", id++),
                            [&arena, panoramaPath] { return MakeEnvironment(arena, panoramaPath); });
    }
}

}  // namespace Brimo
