#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// A burst of coins that flies from one rectangle into another. Its particle system simulates in the world.
class CurrencyParticles : public UIItem {
public:
    Ref<RectTransform> source;
    Ref<RectTransform> target;

    void Show(bool instant) override;
    void Hide(bool instant) override;
    bool RunsInEditMode() const override { return true; }

private:
    /// Where a particle was, and how long it had to live, when it came nearer the target than the source.
    struct Capture {
        Vec3 position;
        float lifetime = 0.0f;  ///< 0: not captured.
    };

    void Init() override;
    Routine UpdateParticles();
    void Attract(Particle& particle, Capture& capture) const;

    Ref<ParticleSystem> particleSystem;
    std::vector<Particle> particles;
    std::vector<Capture> captures;
    RoutineRef updateParticlesCo;
};

}  // namespace Brimo
