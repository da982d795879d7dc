/*
 * Makes single notes and drum hits out of partials, noise and glides. The pitched functions share
 * one signature and the drums another, so that scores and jingles can hold them as plain function
 * pointers. Most notes are partials cut to the asked length plus a little, then given an attack
 * and a release by Shaped. Nothing is levelled here; whoever mixes the notes does that.
 */
#include "content/sound/Instruments.h"

#include <cmath>

namespace Brimo::Synth {
namespace {

/// Harmonics whose levels fall as 1 / n^`darkness`. The higher ones die sooner.
std::vector<Partial> Harmonics(int count, float darkness, float decay) {
    std::vector<Partial> partials;
    for (int number = 1; number <= count; ++number) {
        const auto n = static_cast<float>(number);
        // With a darkness of 1.1 and a decay of 0.55, the third harmonic gets a level of about 0.3
        // and a decay of 0.18.
        partials.push_back({n, std::pow(n, -darkness), decay / n});
    }
    return partials;
}

/// Three players, slightly out of tune with one another.
Signal Ensemble(float frequency, float seconds, const std::vector<Partial>& partials) {
    Signal signal = Partials(frequency, seconds, partials);
    // At 440 Hz the copies lie near 441.6 and 438.7 Hz, so they drift against the first by 1.6 and
    // 1.3 cycles a second.
    Add(signal, Partials(frequency * 1.0037f, seconds, partials), 0.4f);
    Add(signal, Partials(frequency * 0.9971f, seconds, partials), -0.35f);
    return signal;
}

}  // namespace

// The length is unnamed because it is ignored: a note takes 1 s whatever the caller asks. The
// parameter stays so that the function fits Instrument.
Signal Marimba(float frequency, float) {
    return Shaped(Partials(frequency, 1.0f,
                           {{1, 1.0f, 0.22f}, {2, 0.08f, 0.12f}, {4, 0.3f, 0.05f}, {9.9f, 0.05f, 0.012f}}),
                  0.002f, 0.3f);
}

Signal Bell(float frequency, float) {
    // The partial at 1.003 beats slowly with the first, about 2.6 times a second at 880 Hz.
    const std::vector<Partial> partials{{1, 1.0f, 0.55f}, {1.003f, 0.2f, 0.7f}, {2, 0.25f, 0.35f},
                                        {3, 0.1f, 0.2f},  {4.01f, 0.1f, 0.12f}, {6.27f, 0.04f, 0.04f}};
    return Shaped(Partials(frequency, 1.8f, partials), 0.003f, 0.8f);
}

Signal ElectricPiano(float frequency, float seconds) {
    const std::vector<Partial> partials{
        {1, 1.0f, 1.1f}, {2, 0.4f, 0.55f}, {3, 0.14f, 0.3f}, {4, 0.07f, 0.2f}, {7, 0.04f, 0.05f}};
    // The release is 0.05 s longer than the added time, so the fade starts just before the held
    // time is over.
    return Shaped(Partials(frequency, seconds + 0.2f, partials), 0.005f, 0.25f);
}

Signal Lute(float frequency, float seconds) {
    return Shaped(Partials(frequency, seconds + 0.25f, Harmonics(12, 1.1f, 0.55f)), 0.003f, 0.25f);
}

Signal Blip(float frequency, float seconds) {
    const std::vector<Partial> partials{
        {1, 1.0f, 0.2f}, {2, 0.15f, 0.1f}, {3, 0.33f, 0.08f}, {5, 0.18f, 0.045f}, {7, 0.1f, 0.03f}};
    return Shaped(Partials(frequency, seconds + 0.12f, partials), 0.003f, 0.12f);
}

Signal Flute(float frequency, float seconds) {
    return Shaped(Ensemble(frequency, seconds + 0.1f,
                           {{1, 1.0f, 4.0f}, {2, 0.3f, 2.0f}, {3, 0.2f, 1.5f}, {5, 0.07f, 0.6f}}),
                  0.035f, 0.16f);
}

Signal Horn(float frequency, float seconds) {
    return Shaped(Ensemble(frequency, seconds + 0.08f, Harmonics(10, 1.2f, 2.5f)), 0.025f, 0.14f);
}

Signal Pad(float frequency, float seconds) {
    // The slow attack overlaps the release of the chord before, so chords melt into one another.
    return Shaped(Ensemble(frequency, seconds + 0.3f, Harmonics(14, 1.3f, sustained)), 0.35f, 0.5f);
}

Signal Bass(float frequency, float seconds) {
    // No time is added, so a bass note ends within its length and leaves room for the next.
    return Shaped(Partials(frequency, seconds, Harmonics(7, 1.1f, 0.9f)), 0.006f, 0.05f);
}

Signal Kick() {
    return Struck(Glide(170.0f, 54.0f, 0.022f, 0.3f), 0.07f);
}

Signal Snare() {
    // The noise gives the rattle, and the short falling tone below gives the body.
    Signal signal = Struck(LowPass(BandPass(Noise(0.3f, 1), 2200.0f, 0.7f), 6000.0f), 0.055f);
    Add(signal, Struck(Glide(260.0f, 190.0f, 0.015f, 0.2f), 0.035f), 0.4f);
    return signal;
}

Signal Rim() {
    return Shaped(Partials(440.0f, 0.15f, {{1, 1.0f, 0.018f}, {2.3f, 0.7f, 0.012f}, {3.9f, 0.5f, 0.008f}}),
                  0.001f, 0.03f);
}

Signal HandDrum() {
    Signal signal =
        Shaped(Partials(330.0f, 0.3f, {{1, 1.0f, 0.05f}, {1.59f, 0.5f, 0.03f}, {2.14f, 0.4f, 0.02f}}), 0.001f,
               0.05f);
    Add(signal, Struck(BandPass(Noise(0.06f, 2), 2500.0f, 1.0f), 0.01f));
    return signal;
}

Signal HiHat() {
    // The same band is filtered twice, which cuts the noise on either side more steeply than one
    // pass.
    return Struck(BandPass(BandPass(Noise(0.12f, 3), 8000.0f, 1.5f), 8000.0f, 1.0f), 0.022f);
}

Signal Shaker() {
    // The fades take 0.072 of the 0.075 s, so the sound swells and dies without a steady part.
    return Shaped(BandPass(BandPass(Noise(0.075f, 4), 6000.0f, 1.5f), 6000.0f, 1.0f), 0.012f, 0.06f);
}

}  // namespace Brimo::Synth
