/*
 * Plays a burst of particles and steers it into the target. A routine copies the live particles
 * out in each frame, moves those past the halfway point, and writes them back. When the system
 * stops playing, the routine deactivates the object.
 */
#include "ui/currency/CurrencyParticles.h"

namespace Brimo {

void CurrencyParticles::Init() {
    UIItem::Init();
    particleSystem = GetComponent<ParticleSystem>();
    // Sized once for the largest burst; `captures` runs parallel to it by index.
    particles.resize(particleSystem->maxParticles);
    captures.resize(particles.size());
}

void CurrencyParticles::Show(bool) {
    if (!source || !target) return;
    GetGameObject().SetActive(true);
    particleSystem->Play();
    // Ends an earlier routine, so that two do not move the same particles.
    StopRoutine(updateParticlesCo);
    updateParticlesCo = StartRoutine(UpdateParticles());
}

void CurrencyParticles::Hide(bool instant) {
    if (particleSystem) particleSystem->Stop();
    // Otherwise the particles in flight may finish, and the routine deactivates the object
    // afterwards.
    if (!instant) return;
    if (particleSystem) particleSystem->Clear();
    GetGameObject().SetActive(false);
}

Routine CurrencyParticles::UpdateParticles() {
    GetTransform().SetPosition(source->GetPosition());
    GetTransform().LookAt(target->GetPosition());
    while (particleSystem->IsPlaying()) {
        const std::size_t count = particleSystem->GetParticles(particles);
        for (std::size_t i = 0; i < count; ++i) Attract(particles[i], captures[i]);
        particleSystem->SetParticles(std::span(particles).first(count));
        co_await Wait::NextFrame();
    }
    GetGameObject().SetActive(false);
}

void CurrencyParticles::Attract(Particle& particle, Capture& capture) const {
    const Vec3 goal = target->GetPosition();
    // Squared distances compare alike and save the roots. Nearer the source, or at equal distance,
    // a particle flies freely and its slot is reset.
    if (Math::SqrLength(particle.position - GetTransform().GetPosition()) <=
        Math::SqrLength(particle.position - goal)) {
        capture = {};
        return;
    }
    if (capture.lifetime == 0.0f) capture = {particle.position, particle.remainingLifetime};
    // Runs from 0 at capture to 1 at the end of life. Captured with 2 seconds left, a particle
    // with 0.5 left is at 0.75 of the way; from 0.95 on it sits on the goal.
    const float t = Math::InverseLerp(capture.lifetime, 0.0f, particle.remainingLifetime);
    particle.position = Math::Lerp(capture.position, goal, t >= 0.95f ? 1.0f : t);
    particle.velocity = {};
}

}  // namespace Brimo
