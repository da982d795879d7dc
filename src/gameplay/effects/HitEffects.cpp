/*
 * Turns a collision into a camera shake and particles that grow with the intensity above the
 * threshold. Weak hits and collisions without contacts end early with no effect. Otherwise the
 * shake starts first, and the particles then go to the first contact point, with a puff added when
 * the hit was a landing.
 */
#include "gameplay/effects/HitEffects.h"

#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/IGameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/sphere/BrimoTarget.h"

namespace Brimo {
namespace {

constexpr float longestShake = 0.2f;
constexpr float widestShake = 0.15f;
constexpr float largestScale = 0.75f;
/// A contact whose normal is this close to the ground's is a landing, not a knock from the side.
constexpr float landingCosine = 0.9f;

void Place(const Ref<ScalableParticles>& effect, Vec3 point, float scale) {
    if (!effect) return;
    effect->GetTransform().SetPosition(point);
    effect->SetScale(scale);
}

}  // namespace

// The factor multiplies what is already there, so calls add up: 0.5 applied twice leaves a
// quarter.
void ScalableParticles::SetScale(float value) {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        system->startSizeMultiplier *= value;
        system->startLifetimeMultiplier *= value;
    }
}

void ScalableParticles::DescribeFields(Fields& fields) {
    fields("particleSystems", particleSystems);
}

std::optional<float> HitEffects::Play(IGameplay& gameplay, const Collision& collision, float intensity) {
    if (intensity <= threshold || collision.Contacts().empty()) return std::nullopt;
    const float excess = intensity - threshold;
    // The shake peaks at an excess of 2, the particles already at 1. An intensity of 1.02 shakes
    // for 0.1 seconds with a reach of 0.075, at the full particle scale of 0.75.
    const float shake = Math::Clamp01(excess * 0.5f);
    gameplay.GetCameraOperator()->Shake(longestShake * shake, widestShake * shake);

    const ContactPoint& contact = collision.Contacts().front();
    const float scale = largestScale * Math::Clamp01(excess);
    Place(ResourceHandler::LoadParticleHit(), contact.point, scale);
    // For unit normals this means less than about 26 degrees between them.
    if (Math::Dot(contact.normal, gameplay.GetBrimoTarget()->groundNormal) > landingCosine)
        Place(ResourceHandler::LoadParticlePuff(), contact.point, scale);
    // The excess is returned unclamped, so it can be above 1.
    return excess;
}

}  // namespace Brimo
