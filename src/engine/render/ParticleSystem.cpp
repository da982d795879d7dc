#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace Brimo {

namespace {

float Draw(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

template <class T>
T Sample(const std::vector<T>& keys, float t, T otherwise) {
    if (keys.empty()) return otherwise;
    const float place = Math::Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Math::Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)],
                      place - static_cast<float>(index));
}

float Age(const Particle& particle) {
    return Math::InverseLerp(particle.startLifetime, 0.0f, particle.remainingLifetime);
}

}  // namespace

void ParticleSystem::Play() {
    if (isEmitting) return;
    isEmitting = isBurstDue = hasPlayed = true;
    loopTime = owedParticles = 0.0f;
}

void ParticleSystem::Emit(int count) {
    const int most = std::min(maxParticles, particleLimit);
    for (int i = 0; i < count && ParticleCount() < most; ++i) particles.push_back(NewParticle());
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t count = std::min(buffer.size(), particles.size());
    std::copy_n(particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> live) {
    particles.assign(live.begin(), live.end());
}

void ParticleSystem::OnEnable() {
    BatchRenderer::OnEnable();
    // Room for all of them at once, so that no emission in play allocates.
    particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    BatchRenderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    const float delta = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Advance(delta);
    if (isEmitting) EmitDue(delta);
    if (destroyWhenDone && hasPlayed && !IsPlaying() && !Scene::IsEditMode()) Scene::Destroy(GetGameObject());
}

void ParticleSystem::Advance(float delta) {
    const float keptSpeed = Math::Clamp01(1.0f - drag * delta);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= delta;
        particle.position += particle.velocity * delta;
        particle.velocity = (particle.velocity + acceleration * delta) * keptSpeed;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
}

void ParticleSystem::EmitDue(float delta) {
    if (std::exchange(isBurstDue, false)) Emit(burst);
    owedParticles += rate * delta;
    const int count = Math::FloorToInt(owedParticles);
    owedParticles -= static_cast<float>(count);
    Emit(count);

    loopTime += delta;
    if (loopTime < duration) return;
    loopTime = 0.0f;
    isEmitting = isBurstDue = loop;
}

Particle ParticleSystem::NewParticle() const {
    Random& random = Random::Cosmetic();
    Particle particle;
    Vec3 direction;
    if (shape == EmitterShape::Sphere || shape == EmitterShape::Hemisphere) {
        direction = random.OnUnitSphere();
        if (shape == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
        particle.position = direction * radius * random.Value();
    } else {
        Vec2 spot = random.InsideUnitCircle();
        if (shape == EmitterShape::Ring) spot = Math::Normalized(spot);
        const Vec3 offset(spot.x, 0.0f, spot.y);
        const float lean = coneAngle * Math::degToRad * Math::Length(spot);
        direction = Dir::up * std::cos(lean) + Math::Normalized(offset) * std::sin(lean);
        particle.position = offset * radius;
    }
    particle.velocity = direction * Draw(startSpeed);
    if (simulationSpace == Space::World) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().TransformDirection(particle.velocity);
    }
    particle.startLifetime = particle.remainingLifetime = Draw(startLifetime) * startLifetimeMultiplier;
    particle.size = Draw(startSize) * startSizeMultiplier;
    particle.rotation = Draw(startRotation);
    particle.spin = Draw(startSpin);
    particle.color = startColor;
    return particle;
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return simulationSpace == Space::Self ? GetTransform().LocalToWorld() : Mat4(1.0f);
}

Bounds ParticleSystem::GetBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        const Vec3 reach = glm::abs(particle.velocity) * stretch +
                           particle.size * Sample(sizeOverLifetime, Age(particle), 1.0f);
        bounds.Include({particle.position - reach, particle.position + reach});
    }
    return bounds.Transformed(SimulationToWorld());
}

void ParticleSystem::AddBatches(const Camera* camera, BatchList& list) {
    const Mat4 toWorld = SimulationToWorld();
    const float scale = Math::Length(Vec3(toWorld[0]));
    const Vec3 right = camera->GetTransform().Right();
    const Vec3 up = camera->GetTransform().Up();

    list.Use(FirstMaterial());
    for (const Particle& particle : particles) {
        const float age = Age(particle);
        const float half = 0.5f * scale * particle.size * Sample(sizeOverLifetime, age, 1.0f);
        const Color32 color = particle.color * Sample(colorOverLifetime, age, Colors::white);
        const Vec3 center = Math::MultiplyPoint(toWorld, particle.position);
        const Vec3 travel = Math::MultiplyVector(toWorld, particle.velocity) * (stretch * 0.5f);
        const Vec2 streak(Math::Dot(travel, right), Math::Dot(travel, up));

        const float angle =
            stretch > 0.0f ? std::atan2(streak.y, streak.x) : particle.rotation * Math::degToRad;
        const Vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * (half + Math::Length(streak));
        const Vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * half;
        list.AddQuad({center - x - y, color, {0, 0}}, {center - x + y, color, {0, 1}},
                     {center + x + y, color, {1, 1}}, {center + x - y, color, {1, 0}});
    }
}

void ParticleSystem::DescribeFields(Fields& fields) {
    Renderer::DescribeFields(fields);
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("duration", duration);
    fields("rate", rate);
    fields("burst", burst);
    fields("maxParticles", maxParticles);
    fields("useUnscaledTime", useUnscaledTime);
    fields("simulationSpace", simulationSpace);
    fields("destroyWhenDone", destroyWhenDone);
    fields("shape", shape);
    fields("radius", radius);
    fields("coneAngle", coneAngle);
    fields("startLifetime", startLifetime);
    fields("startSpeed", startSpeed);
    fields("startSize", startSize);
    fields("startRotation", startRotation);
    fields("startSpin", startSpin);
    fields("startLifetimeMultiplier", startLifetimeMultiplier);
    fields("startSizeMultiplier", startSizeMultiplier);
    fields("startColor", startColor);
    fields("acceleration", acceleration);
    fields("drag", drag);
    fields("colorOverLifetime", colorOverLifetime);
    fields("sizeOverLifetime", sizeOverLifetime);
    fields("stretch", stretch);
}

}  // namespace Brimo
