#pragma once

#include "debug/audio/Biquad.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// Runs the `AudioSource` on its object through a `Biquad`, to which it hands its fields in every frame.
class PassFilter : public Component {
public:
    float cutoff;
    float resonance = 0.0f;
    float dryWet = 1.0f;
    float volume = 1.0f;

    void DescribeFields(Fields& fields) override;

protected:
    PassFilter(Biquad::Pass pass, float cutoff);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    std::shared_ptr<Biquad> filter;
};

class HighPass : public PassFilter {
public:
    HighPass() : PassFilter(Biquad::Pass::High, 100.0f) {}
};

class LowPass : public PassFilter {
public:
    LowPass() : PassFilter(Biquad::Pass::Low, 20000.0f) {}
};

}  // namespace Brimo
