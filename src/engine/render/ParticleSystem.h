#pragma once

#include <span>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace Brimo {

struct Particle {
    Vec3 position;  ///< In the system's simulation space.
    Vec3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    float rotation = 0.0f;  ///< Degrees.
    float spin = 0.0f;      ///< Degrees a second.
    Color color;
};

/// Where particles start and which way they fly. A cone and a ring open along the object's up axis; a ring
/// starts them on its rim.
enum class EmitterShape { Sphere, Hemisphere, Cone, Ring };

/// Emits and draws small pictures that face the camera. A `Vec2` setting is a range to draw from.
///
/// A looping system that no camera's view comes near rests: it is neither simulated nor drawn, however many
/// a level holds. When a view comes near again it first runs the time that it missed, on random numbers of
/// its own, so that it looks as if it had never stopped. What it answers meanwhile is as it was on resting.
class ParticleSystem : public BatchRenderer {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1.0f;  ///< Seconds of emission, or of one loop.
    float rate = 10.0f;     ///< Particles a second.
    int burst = 0;          ///< Particles at the start of each loop.
    /// Held at once, up to `particleLimit`.
    int maxParticles = 100;
    /// Whatever a stored system asks for, so that a damaged file cannot fill the memory.
    static constexpr int particleLimit = 10'000;
    bool useUnscaledTime = false;
    /// In `Space::Self` particles move, and scale, with the object.
    Space simulationSpace = Space::Self;
    /// Destroys its object once it has played and its last particle has died.
    bool destroyWhenDone = false;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0.0f;
    float coneAngle = 25.0f;  ///< Degrees from the axis.

    Vec2 startLifetime{1.0f};
    Vec2 startSpeed{1.0f};
    Vec2 startSize{1.0f};
    Vec2 startRotation;
    Vec2 startSpin;
    float startLifetimeMultiplier = 1.0f;
    float startSizeMultiplier = 1.0f;
    Color startColor = Colors::white;

    Vec3 acceleration;  ///< In simulation space.
    float drag = 0.0f;  ///< Share of the speed lost a second.
    /// Factors spread evenly over a particle's life; none means 1.
    std::vector<Color> colorOverLifetime;
    std::vector<float> sizeOverLifetime;
    /// Draws each particle as a streak, longer by the way it flies in this many seconds.
    float stretch = 0.0f;

    /// Starts emitting, unless it is doing so already.
    void Play();
    /// Stops emitting; live particles go on.
    void Stop();
    void Clear();
    void Emit(int count);
    /// While it emits or has live particles.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    bool IsEmitting() const { return isEmitting; }

    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Copies the live particles, oldest first, and gives the number copied.
    int GetParticles(std::span<Particle> buffer) const;
    void SetParticles(std::span<const Particle> live);

    Bounds GetBounds() const override;
    void DescribeFields(Fields& fields) override;

    /// Wakes the resting systems that a camera's view has come near. The engine calls it in each frame,
    /// before drawing.
    static void WakeThoseInView();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void AddBatches(const Camera* camera, BatchList& list) override;

    void Step(float delta);
    void Advance(float delta);
    void EmitDue(float delta);
    Particle NewParticle();
    Mat4 SimulationToWorld() const;
    double Clock() const;

    bool MayRest() const;
    void Rest();
    void WakeUp();
    void WakeIfResting();
    /// Runs the time that it rested through. Only its last particle lifetime is simulated in full.
    void CatchUp(float seconds);
    /// Moves the emission's clock on without emitting.
    void SkipEmission(float seconds);
    void File();
    void Unfile();
    void OnMoved();

    std::vector<Particle> particles;
    Random random;
    double restingSince = 0.0;
    std::int64_t restingCell = 0;
    bool hasMovedWhileResting = false;
    bool isEmitting = false;
    bool isBurstDue = false;
    bool hasPlayed = false;
    float loopTime = 0.0f;
    float owedParticles = 0.0f;
};

}  // namespace Brimo
