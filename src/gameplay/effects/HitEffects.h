#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class IGameplay;
class ParticleSystem;

/// Particles that show a hit. The template destroys itself when they have played.
class ScalableParticles : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;

    /// Multiplies the size and the life of the particles to come.
    void SetScale(float value);
    void DescribeFields(Fields& fields) override;
};

/// Sparks.
class ParticleHit : public ScalableParticles {};
/// Dust from the ground.
class ParticlePuff : public ScalableParticles {};

namespace HitEffects {

/// A collision of this intensity or less goes unnoticed.
inline constexpr float threshold = 0.02f;

/// Shakes the camera and throws particles as hard as the sphere was hit. Gives how far `intensity` (see
/// `GameCommon`) is above the threshold, for the sound; nothing when it is not.
std::optional<float> Play(IGameplay& gameplay, const Collision& collision, float intensity);

}  // namespace HitEffects
}  // namespace Brimo
