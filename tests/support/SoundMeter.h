#pragma once

#include <algorithm>
#include <cmath>
#include <span>

/// Measures of interleaved stereo sound. Channel 0 is the left.
namespace Brimo::SoundMeter {

using Samples = std::span<const float>;

inline float Peak(Samples samples, int channel = 0) {
    float peak = 0.0f;
    for (std::size_t i = channel; i < samples.size(); i += 2) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

/// The mean power, where 0 is full scale.
inline float Decibels(Samples samples) {
    double energy = 1e-20;
    for (const float sample : samples) energy += sample * sample;
    return static_cast<float>(10.0 * std::log10(energy / static_cast<double>(samples.size())));
}

/// The largest jump from one sample to the next: a click, if it stands out.
inline float LargestStep(Samples samples) {
    float step = 0.0f;
    for (std::size_t i = 2; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 2]));
    return step;
}

/// How often the left channel rises through zero, which goes with its pitch.
inline int Cycles(Samples samples) {
    int cycles = 0;
    for (std::size_t i = 2; i < samples.size(); i += 2) cycles += samples[i - 2] < 0.0f && samples[i] >= 0.0f;
    return cycles;
}

}  // namespace Brimo::SoundMeter
