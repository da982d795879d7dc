/*
 * Builds the one-shot effects and the loops by layering noise bands, partials, glides and
 * instrument notes. Layers are added with gains that only set their ratio to one another, because
 * the last step of each public function levels the sum: one-shots end in OneShot, directly or
 * through InRoom, and loops in WithLoudness. Anything added after that step would upset the shared
 * levels. Loops also keep pulse counts and tone cycles whole, so that the end runs into the start.
 */
#include "content/sound/Effects.h"

#include <cmath>

namespace Brimo::Synth {
namespace {

constexpr float oneShotPeak = 0.9f;
constexpr float loopLoudness = 0.16f;
constexpr int loopSeconds = 3;
constexpr float loopOverlap = 0.25f;

// The fades come before the peak is set, so a peak that they cut down does not count.
Signal OneShot(Signal signal) {
    return WithPeak(Shaped(std::move(signal), 0.001f, 0.02f), oneShotPeak);
}

Signal InRoom(Signal signal) {
    constexpr float decay = 0.9f;
    // The argument is worked out before Add changes the signal, so the room hears only the dry
    // sound. One side is enough, as the result is mono.
    Add(signal, Reverberation(signal, decay, false).left, 0.35f);
    return OneShot(Shaped(std::move(signal), 0.0f, 0.3f * decay));
}

/// A seamless band of noise, of loudness 1.
Signal NoiseLoop(float frequency, float sharpness, float seconds = loopSeconds) {
    // The band is longer than the loop, 3.25 s for 3 s, to give Looped an overlap for joining the
    // ends.
    const Signal band =
        BandPass(Noise(seconds + loopOverlap, static_cast<std::uint64_t>(frequency)), frequency, sharpness);
    // Loudness is set after the filters, which take an unknown share away, so that callers' gains
    // compare like with like.
    return WithLoudness(Looped(LowPass(band, 2.5f * frequency), seconds), 1.0f);
}

}  // namespace

Signal Jingle(Instrument instrument, const std::vector<int>& keys, float spacing) {
    constexpr float noteSeconds = 0.2f;
    Signal signal;
    for (std::size_t i = 0; i < keys.size(); ++i)
        Add(signal, instrument(FrequencyOf(keys[i]), noteSeconds), 1.0f, spacing * static_cast<float>(i));
    // The room comes after all the notes are in, so they share one tail.
    return InRoom(std::move(signal));
}

Signal Fanfare() {
    constexpr float step = 0.11f;
    Signal signal;
    float at = 0.0f;
    for (const int key : {64, 69, 71, 76}) {
        Add(signal, Horn(FrequencyOf(key), step), 0.7f, at);
        Add(signal, Marimba(FrequencyOf(key + 12), step), 0.5f, at);
        at += step;
    }
    // Four steps have passed, so the closing chord enters at 0.44 s.
    for (const int key : {57, 64, 69, 76, 81})
        Add(signal, Shaped(Horn(FrequencyOf(key), 1.3f), 0.0f, 1.0f), 0.4f, at);
    // The time moves on before each bell is placed: 0.55, 0.66 and 0.77 s, over the held chord.
    for (const int key : {81, 88, 93}) Add(signal, Bell(FrequencyOf(key), step), 0.35f, at += step);
    return InRoom(std::move(signal));
}

Signal Click() {
    return OneShot(Partials(880.0f, 0.09f, {{1, 1.0f, 0.012f}, {0.5f, 0.5f, 0.016f}, {2.7f, 0.25f, 0.004f}}));
}

Signal Swish(float from, float to, float seconds) {
    // The fades fill the whole length: 0.5 s gives 0.2 s of rise and 0.3 s of fall.
    return OneShot(Shaped(LowPass(BandPass(Noise(seconds, 5), from, to, 2.5f), 3000.0f), 0.4f * seconds,
                          0.6f * seconds));
}

Signal Rebirth() {
    Signal signal = Struck(Glide(660.0f, 165.0f, 0.09f, 0.5f), 0.14f);
    Add(signal, Swish(400.0f, 2200.0f, 0.5f), 0.6f, 0.1);
    // The jingle brings its own room and peak, and then passes through the room again with the
    // rest.
    Add(signal, Jingle(Marimba, {64, 69}, 0.09f), 0.55f, 0.32);
    return InRoom(std::move(signal));
}

Signal Impact(float frequency, float ring) {
    // A longer ring needs a longer signal: 0.03 gives 0.27 s, and 0.5 gives 2.15 s.
    const float seconds = 0.15f + 4.0f * ring;
    Signal signal = Struck(Glide(2.0f * frequency, frequency, 0.012f, seconds), 0.03f + 0.3f * ring);
    Add(signal, Partials(frequency, seconds,
                         {{2.3f, 0.45f, ring},
                          {3.7f, 0.3f, 0.7f * ring},
                          {5.9f, 0.18f, 0.45f * ring},
                          {8.3f, 0.08f, 0.3f * ring}}));
    Add(signal, Struck(LowPass(Noise(0.08f, 6), 10.0f * frequency), 0.012f), 1.4f);
    return OneShot(Shaped(std::move(signal), 0.0f, ring));
}

Signal Spring() {
    Signal signal = Pulsed(Struck(Glide(130.0f, 440.0f, 0.12f, 0.6f), 0.18f), 13, 0.5f);
    Add(signal, Pulsed(Struck(Glide(260.0f, 880.0f, 0.12f, 0.6f), 0.12f), 13, 0.7f), 0.35f);
    Add(signal, Impact(90.0f, 0.03f), 0.6f);
    return OneShot(std::move(signal));
}

Signal RollingLoop(float frequency, int bumpsPerSecond) {
    // The count is for the whole loop and must be whole: 5 bumps a second make 15, and the halved
    // layer below rounds down to 7.
    Signal signal = Pulsed(NoiseLoop(frequency, 1.8f), bumpsPerSecond * loopSeconds, 0.45f);
    Add(signal, NoiseLoop(frequency * 0.45f, 1.5f), 0.5f);
    Add(signal, Pulsed(NoiseLoop(frequency * 3.1f, 2.5f), bumpsPerSecond * loopSeconds / 2, 0.3f), 0.3f);
    return WithLoudness(std::move(signal), loopLoudness);
}

Signal ScrapingLoop() {
    Signal signal = Pulsed(NoiseLoop(320.0f, 1.2f), 31 * loopSeconds, 0.6f);
    Add(signal, Pulsed(NoiseLoop(1100.0f, 1.5f), 7 * loopSeconds, 0.5f), 0.5f);
    return WithLoudness(std::move(signal), loopLoudness);
}

Signal HumLoop(int frequency, float darkness, int throbsPerSecond) {
    std::vector<Partial> partials;
    for (const float n : {1.0f, 2.0f, 3.0f, 4.0f, 6.0f, 8.0f})
        partials.push_back({n, std::pow(n, -darkness), sustained});
    Signal signal = Partials(static_cast<float>(frequency), loopSeconds, partials);
    // One hertz higher is still whole, so this copy closes too, and its fundamental beats against
    // the first once a second.
    Add(signal, Partials(static_cast<float>(frequency + 1), loopSeconds, partials), 0.3f);
    Add(signal, NoiseLoop(3.0f * static_cast<float>(frequency), 1.0f), 0.12f);
    return WithLoudness(Pulsed(std::move(signal), throbsPerSecond * loopSeconds, 0.3f), loopLoudness);
}

Signal WhirrLoop(int frequency) {
    Signal signal = NoiseLoop(static_cast<float>(frequency), 7.0f);
    Add(signal, NoiseLoop(2.0f * static_cast<float>(frequency), 1.2f), 0.6f);
    Add(signal,
        Partials(static_cast<float>(frequency), loopSeconds, {{1, 0.4f, sustained}, {2, 0.12f, sustained}}));
    return WithLoudness(std::move(signal), loopLoudness);
}

Stereo WindLoop() {
    const auto side = [](float frequency, int gusts) {
        constexpr float seconds = 13.0f;
        Signal signal = Pulsed(NoiseLoop(frequency, 0.9f, seconds), gusts, 0.6f);
        Add(signal, Pulsed(NoiseLoop(2.4f * frequency, 3.0f, seconds), gusts + 1, 0.9f), 0.45f);
        return WithLoudness(std::move(signal), loopLoudness);
    };
    // Each side has its own pitch and gust count, so the two do not move together.
    return {side(310.0f, 1), side(350.0f, 2)};
}

}  // namespace Brimo::Synth
