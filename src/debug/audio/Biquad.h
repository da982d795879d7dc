#pragma once

#include <array>
#include <atomic>

#include "engine/audio/AudioFilter.h"

namespace Brimo {

/// A second-order high-pass or low-pass filter. Any thread may write its settings.
class Biquad : public AudioFilter {
public:
    enum class Pass { High, Low };

    std::atomic<float> cutoff = 1000.0f;  ///< Hz.
    std::atomic<float> resonance = 0.0f;  ///< Below 1.
    std::atomic<float> dryWet = 1.0f;     ///< 1 is fully filtered.
    std::atomic<float> volume = 1.0f;

    Biquad(Pass pass, float sampleRate) : pass(pass), sampleRate(sampleRate) {}

    void Process(std::span<float> samples, int channels, double clock) override;

private:
    /// A channel's inputs and outputs, one and two samples back.
    struct History {
        float in1 = 0.0f, in2 = 0.0f, out1 = 0.0f, out2 = 0.0f;
    };

    void Tune(float newCutoff, float newResonance);

    const Pass pass;
    const float sampleRate;
    float cutoffWas = 1.0f;
    float resonanceWas = 1.0f;
    // The weights of the inputs, then of the outputs.
    float ic0 = 0.0f, ic1 = 0.0f, ic2 = 0.0f;
    float oc1 = 0.0f, oc2 = 0.0f;
    std::array<History, 2> histories;
};

}  // namespace Brimo
