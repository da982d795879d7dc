#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

/// The parts that all of the game's sounds are made of. Times are seconds, frequencies hertz, and a key is
/// a number of semitones with middle C at 60.
namespace Brimo::Synth {

inline constexpr int sampleRate = 32000;

/// One channel of sound.
using Signal = std::vector<float>;

struct Stereo {
    Signal left;
    Signal right;
};

/// A sine that dies away.
struct Partial {
    float ratio;  ///< Of the note's frequency.
    float level;
    float decay;  ///< The time in which it falls to 37 %.
};

inline constexpr float sustained = 1e9f;

std::size_t CountOf(double seconds);
float FrequencyOf(int key);

/// Partials too high for the sample rate are left out.
Signal Partials(float frequency, float seconds, const std::vector<Partial>& partials);
/// A sine that closes in on `to`, covering 63 % of the way in `glide`.
Signal Glide(float from, float to, float glide, float seconds);
Signal Noise(float seconds, std::uint64_t seed);

Signal LowPass(Signal signal, float frequency);
/// The higher `sharpness`, the narrower the band. Its centre moves evenly in pitch from `from` to `to`.
Signal BandPass(Signal signal, float from, float to, float sharpness);
inline Signal BandPass(Signal signal, float frequency, float sharpness) {
    return BandPass(std::move(signal), frequency, frequency, sharpness);
}
/// Fades it in at its start and out at its end.
Signal Shaped(Signal signal, float attack, float release);
/// Lets it die away from a soft strike at its start.
Signal Struck(Signal signal, float decay);
/// Swings its level down by `depth` and back, `cycles` times in its length.
Signal Pulsed(Signal signal, int cycles, float depth);
/// Cuts it to `seconds`, blending the rest into its start so that it repeats without a seam. For noises.
Signal Looped(Signal signal, float seconds);

/// The root mean square of the stretches in which it sounds.
float Loudness(const Signal& signal);
Signal WithLoudness(Signal signal, float loudness);
Signal WithPeak(Signal signal, float peak);

/// Mixes `part` in, lengthening `into` as needed.
void Add(Signal& into, const Signal& part, float gain = 1.0f, double at = 0.0);
/// The same for a loop: what passes its end comes in at its start.
void AddRound(Signal& loop, const Signal& part, float gain = 1.0f, double at = 0.0);

/// The echoes alone of a hall in which a sound takes `decay` to fade by 60 dB. Those of a loop's end are
/// heard at its start.
Stereo Reverberation(const Signal& signal, float decay, bool isLoop);

std::shared_ptr<AudioClip> ToClip(const Signal& signal);
std::shared_ptr<AudioClip> ToClip(const Stereo& stereo);

}  // namespace Brimo::Synth
