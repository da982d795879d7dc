/*
 * Plays a sine wave by acting as a filter on an audio source and writing over the samples that
 * come in. `SinSoundGenerator` adds the tone while enabled and passes its fields on in each late
 * update; `Fill` carries the phase from block to block, so the wave goes on where it stopped.
 */
#include "debug/audio/SinSoundGenerator.h"

#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace Brimo {
namespace {

constexpr double fullTurn = 2.0 * std::numbers::pi;

}  // namespace

// Here the variation itself is the phase step per sample, in radians.
void SineTone::Process(std::span<float> samples, int channels, double clock) {
    Fill(samples, channels, Variation(clock));
}

// Here the variation is in hertz around `startFrequency`. At 48000 samples a second, 440 Hz gives
// a step of about 0.0576 radians.
void SineTone::ProcessAboutStartFrequency(std::span<float> samples, int channels, double clock) {
    Fill(samples, channels, (startFrequency + Variation(clock)) * fullTurn / Audio::outputSampleRate);
}

// Worked out once per block, so the pitch holds still within one.
double SineTone::Variation(double clock) const {
    return std::sin(clock * variationSpeed) * variationAmplitude;
}

void SineTone::Fill(std::span<float> samples, int channels, double increment) {
    // Steps by whole frames and leaves an incomplete one at the end untouched.
    for (std::size_t i = 0; i + channels <= samples.size(); i += channels) {
        phase += increment;
        samples[i] = static_cast<float>(gain * std::sin(phase));
        if (channels == 2) samples[i + 1] = samples[i];
        if (phase > fullTurn) phase = 0.0;
    }
}

void SinSoundGenerator::OnEnable() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source) return Log::Warning("'{}' has no source to play its tone on", GetName());
    source->AddFilter(tone);
}

void SinSoundGenerator::OnDisable() {
    if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->RemoveFilter(tone);
}

void SinSoundGenerator::OnLateUpdate() {
    tone->variationSpeed = fVariationSpeed;
    tone->variationAmplitude = fVariationAmplitude;
}

void SinSoundGenerator::DescribeFields(Fields& fields) {
    fields("fVariationSpeed", fVariationSpeed);
    fields("fVariationAmplitude", fVariationAmplitude);
}

}  // namespace Brimo
