/*
 * Registers two particle effects, a hit and a puff, along with the two blob materials they draw
 * with. The materials are painted in code as white discs, so a particle's colour comes from its
 * system's colour ramp. Each effect is built on a root object whose scalable component keeps a
 * list of the particle systems under it, and AddBurst is the one place that fills that list.
 */
#include "content/effects/EffectContent.h"

#include "content/kit/Noise.h"
#include "content/kit/Painter.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/effects/HitEffects.h"

namespace Brimo {

namespace {

// Both blend by alpha: added light would vanish against the light tracks.
constexpr const char* sparkMaterial = "Materials/Effects/Spark";
constexpr const char* dustMaterial = "Materials/Effects/Dust";

/// White, with an alpha that follows the distance from the middle (1 at the edge) and the place.
std::shared_ptr<Material> MakeBlob(float (*alphaAt)(float, Vec2)) {
    Painter painter(64, 64);
    // The distance is 0 in the middle, 1 halfway along a side and about 1.41 in a corner.
    painter.SetExtent({1, 1}).Shade(
        [&](Vec2 uv, Color) { return Colors::white.WithAlpha(alphaAt(Math::Length(uv - 0.5f) * 2.0f, uv)); });
    return Material::Create(Shaders::transparent, Colors::white, painter.ToTexture(WrapMode::Clamp));
}

// Solid up to 0.35, half clear at 0.65, and gone by 0.95, so the square texture shows no border.
float SparkAlpha(float distance, Vec2) {
    return 1.0f - glm::smoothstep(0.35f, 0.95f, distance);
}

float DustAlpha(float distance, Vec2 uv) {
    return (1.0f - glm::smoothstep(0.2f, 0.95f, distance)) * (0.35f + 0.9f * Noise::Fractal(uv, 4, 3));
}

// Sets up a system that emits its particles at once: no loop, no rate, just the burst. It also
// enters the system in the effect's list. A system on a child must finish before the one on the
// root, whose end removes the whole effect.
ParticleSystem& AddBurst(ScalableParticles& effect, GameObject& object, const char* material, int count) {
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.SetSharedMaterial(Resources::Load<Material>(material));
    system.loop = false;
    system.duration = system.rate = 0.0f;
    system.burst = count;
    system.simulationSpace = Space::World;
    // The system on the root lives longest, and takes the others with it.
    system.destroyWhenDone = &object == &effect.GetGameObject();
    effect.particleSystems.push_back(system);
    return system;
}

void BuildHit(GameObject& root) {
    ParticleHit& hit = root.AddComponent<ParticleHit>();

    ParticleSystem& sparks = AddBurst(hit, root, sparkMaterial, 30);
    sparks.shape = EmitterShape::Hemisphere;
    sparks.radius = 0.15f;
    sparks.startLifetime = {0.4f, 0.8f};
    sparks.startSpeed = {3.5f, 9.0f};
    sparks.startSize = {0.05f, 0.11f};
    sparks.acceleration = Dir::down * 9.0f;
    sparks.drag = 2.0f;
    sparks.stretch = 0.04f;
    sparks.colorOverLifetime = {Color::Hex(0xffe45c), Color::Hex(0xffa01e), Color::Hex(0xff6a12),
                                Color::Hex(0xe8300c, 0.0f)};
    sparks.sizeOverLifetime = {1.0f, 0.9f, 0.4f};

    // A single still particle: both ends of its ranges are equal, and it is gone after 0.16
    // seconds, well before the longest spark at 0.8.
    ParticleSystem& flash = AddBurst(hit, root.AddChild("Flash"), sparkMaterial, 1);
    flash.startLifetime = Vec2(0.16f);
    flash.startSpeed = Vec2(0.0f);
    flash.startSize = Vec2(1.5f);
    flash.colorOverLifetime = {Color::Hex(0xfff6c8, 0.9f), Color::Hex(0xffb030, 0.0f)};
    flash.sizeOverLifetime = {0.6f, 1.0f};
}

void BuildPuff(GameObject& root) {
    ParticleSystem& dust = AddBurst(root.AddComponent<ParticlePuff>(), root, dustMaterial, 14);
    dust.shape = EmitterShape::Ring;
    dust.radius = 0.3f;
    dust.coneAngle = 74.0f;
    dust.startLifetime = {0.7f, 1.1f};
    dust.startSpeed = {2.5f, 4.5f};
    dust.startSize = {0.6f, 0.95f};
    dust.startRotation = {0.0f, 360.0f};
    dust.startSpin = {-70.0f, 70.0f};
    // The dust drifts upwards while the drag brakes its outward rush.
    dust.acceleration = Dir::up * 1.5f;
    dust.drag = 3.5f;
    dust.colorOverLifetime = {Color::Hex(0x93a0b8, 0.7f), Color::Hex(0xa8b4ca, 0.4f),
                              Color::Hex(0xc4cede, 0.0f)};
    dust.sizeOverLifetime = {0.45f, 1.0f, 1.3f};
}

}  // namespace

void RegisterEffectContent() {
    Resources::AddAsset(sparkMaterial, [] { return MakeBlob(SparkAlpha); });
    Resources::AddAsset(dustMaterial, [] { return MakeBlob(DustAlpha); });
    // Both template paths start with "Fx/Particle", the prefix by which BuildSpareEffects finds
    // them.
    Resources::AddTemplate("Fx/ParticleHit/ParticleHitPrefab", BuildHit);
    Resources::AddTemplate("Fx/ParticlePuff/ParticlePuffPrefab", BuildPuff);
}

}  // namespace Brimo
