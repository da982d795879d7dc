/*
 * Filters a block of samples in place, mixing each output from the current input and the last two
 * inputs and outputs. `Process` reads the settings once per block, and `Tune` works out new
 * weights only when the cutoff or resonance has changed.
 */
#include "debug/audio/Biquad.h"

#include "engine/core/Math.h"

namespace Brimo {

void Biquad::Tune(float newCutoff, float newResonance) {
    // `resonanceWas` starts at 1, which a valid resonance never reaches, so the first block always
    // gets its weights.
    if (newCutoff == cutoffWas && newResonance == resonanceWas) return;
    cutoffWas = newCutoff;
    resonanceWas = newResonance;

    const float w = newCutoff * 2.0f * Math::pi / sampleRate;
    const float cosine = std::cos(w);
    const float alpha = std::sin(w) * 0.5f * (1.0f - newResonance);
    const float a0 = 1.0f + alpha;
    const float gain = (pass == Pass::High ? 1.0f + cosine : 1.0f - cosine) / a0;
    ic0 = ic2 = 0.5f * gain;
    ic1 = pass == Pass::High ? -gain : gain;
    oc1 = 2.0f * cosine / a0;
    oc2 = -(1.0f - alpha) / a0;
}

void Biquad::Process(std::span<float> samples, int channels, double) {
    // Keeps silence away from the denormal numbers, which are slow.
    constexpr float bias = 1e-18f;
    Tune(cutoff, resonance);
    const float wet = dryWet;
    const float gain = volume;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Stereo samples alternate between the channels, and each channel needs its own past.
        History& past = histories[channels == 2 ? i % 2 : 0];
        const float in = samples[i];
        const float out =
            ic0 * in + ic1 * past.in1 + ic2 * past.in2 + oc1 * past.out1 + oc2 * past.out2 + bias;
        // Keeps the output from before the mix, so `dryWet` and `volume` do not feed back into the
        // filter.
        past = {in, past.in1, out, past.out1};
        samples[i] = gain * (out * wet + in * (1.0f - wet));
    }
}

}  // namespace Brimo
