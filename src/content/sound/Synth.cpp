/*
 * Builds sounds as vectors of float samples at one fixed rate and turns them into 16-bit clips.
 * Generators make a Signal; filters and envelopes take one by value and hand back the changed one,
 * so that steps can be nested; Add and AddRound mix the parts. Reverberation sends a signal
 * through a network of delay lines and returns the echoes in stereo. Samples may go beyond -1 and
 * 1 on the way, as they are limited only in ToClip.
 */
#include "content/sound/Synth.h"

#include <numbers>
#include <numeric>

#include "engine/core/Random.h"

namespace Brimo::Synth {
namespace {

constexpr double turn = 2.0 * std::numbers::pi;
/// Keeps a dying echo out of the range of numbers in which arithmetic is slow.
constexpr float noiseFloor = 1e-12f;

/// A two-pole filter that stays stable while its frequency moves.
class Resonator {
public:
    float low = 0.0f;
    float band = 0.0f;

    // Changes the coefficients and leaves the state alone, so BandPass can call it in the middle
    // of a signal. The frequency must stay under half the sample rate, where the tangent runs off
    // to infinity, and `sharpness` above 0.
    void Tune(float frequency, float sharpness) {
        slope = std::tan(Math::pi * frequency / sampleRate);
        scale = 1.0f / (1.0f + slope * (slope + 1.0f / sharpness));
    }
    void Feed(float sample) {
        band = scale * (bandState + slope * (sample + noiseFloor - lowState));
        low = lowState + slope * band;
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;
    }

private:
    float slope = 0.0f;
    float scale = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

/// Eight delay lines that feed one another, each duller and quieter at every pass.
class Hall {
public:
    explicit Hall(float decay) {
        constexpr std::array lengths{1031, 1327, 1523, 1871, 2053, 2311, 2609, 2903};
        // The gain depends on the length so that long and short lines fall to 0.001, or -60 dB,
        // together. With a decay of 2 s the line of 2053 samples is passed about 31 times at a
        // gain of 0.80, and 0.80 to the 31st is about 0.001.
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i] = {Signal(lengths[i]),
                        std::pow(0.001f, static_cast<float>(lengths[i]) / (decay * sampleRate))};
    }

    Vec2 Feed(float sample) {
        constexpr float brightness = 0.6f;
        // Every line is read before one is written, since the mixing below needs the sum of them
        // all.
        float sum = 0.0f;
        for (Line& line : lines)
            sum += line.heard += brightness * (line.samples[line.at] * line.gain - line.heard);
        Vec2 echoes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            // Taking a quarter of the sum from another line's output mixes the lines without
            // changing their total energy, so only the gains and the dulling make the echoes fade.
            const float passedOn = lines[(i + 3) % lines.size()].heard - sum * 2.0f / lines.size();
            line.samples[line.at] = passedOn + (i % 3 == 0 ? -sample : sample) + noiseFloor;
            if (++line.at == line.samples.size()) line.at = 0;
            echoes[i % 2] += line.heard;
        }
        return echoes * 0.25f;
    }

private:
    struct Line {
        Signal samples;
        float gain = 0.0f;
        float heard = 0.0f;
        std::size_t at = 0;
    };

    std::array<Line, 8> lines;
};

Signal Scaled(Signal signal, float gain) {
    for (float& sample : signal) sample *= gain;
    return signal;
}

// Clamps first, as a float beyond the range of the integer has no defined conversion. Then it
// truncates: 0.5 becomes 16383 and -1 becomes -32767.
std::int16_t Quantised(float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
}

}  // namespace

// Rounds, because a float can lie just below the value meant: 0.7f gives 22399.9996, which
// truncation would turn into 22399. `seconds` must not be negative, as the count is unsigned.
std::size_t CountOf(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

float FrequencyOf(int key) {
    return 440.0f * std::exp2(static_cast<float>(key - 69) / 12.0f);
}

Signal Partials(float frequency, float seconds, const std::vector<Partial>& partials) {
    Signal signal(CountOf(seconds));
    for (const Partial& partial : partials) {
        const double cycles = static_cast<double>(frequency) * partial.ratio / sampleRate;
        if (cycles > 0.4) continue;
        // Each sample of a dying sine follows from the two before it.
        const double fall = std::exp(-1.0 / (static_cast<double>(partial.decay) * sampleRate));
        // Doubles matter here: errors build up from sample to sample, and for a `sustained`
        // partial `fall` differs from 1 only in the 14th decimal, which a float would lose.
        const double swing = 2.0 * fall * std::cos(turn * cycles);
        double now = 0.0;
        double next = partial.level * fall * std::sin(turn * cycles);
        // After 12 decays a partial is down to about 6 millionths, so the rest is skipped. The
        // minimum also keeps the span within the signal.
        for (float& sample : std::span(signal).first(CountOf(std::min(seconds, 12.0f * partial.decay)))) {
            sample += static_cast<float>(now);
            now = std::exchange(next, swing * next - fall * fall * now);
        }
    }
    return signal;
}

Signal Glide(float from, float to, float glide, float seconds) {
    Signal signal(CountOf(seconds));
    // Summed step by step, as a phase worked out from the time would jump whenever the frequency
    // changes.
    double phase = 0.0;
    float frequency = from;
    for (float& sample : signal) {
        sample = static_cast<float>(std::sin(phase));
        phase += turn * frequency / sampleRate;
        frequency += (to - frequency) / (glide * sampleRate);
    }
    return signal;
}

Signal Noise(float seconds, std::uint64_t seed) {
    Random random(seed);
    Signal signal(CountOf(seconds));
    for (float& sample : signal) sample = random.Range(-1.0f, 1.0f);
    return signal;
}

Signal LowPass(Signal signal, float frequency) {
    Resonator filter;
    filter.Tune(frequency, 0.707f);
    for (float& sample : signal) {
        filter.Feed(sample);
        sample = filter.low;
    }
    return signal;
}

Signal BandPass(Signal signal, float from, float to, float sharpness) {
    constexpr std::size_t tuningInterval = 16;
    Resonator filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Retuning every 16 samples saves a power and a tangent on the others, and index 0 tunes
        // before the first sample is fed. Halfway from 400 to 1600 Hz the centre is at 800.
        if (i % tuningInterval == 0)
            filter.Tune(from * std::pow(to / from, static_cast<float>(i) / static_cast<float>(signal.size())),
                        sharpness);
        filter.Feed(signal[i]);
        // At its centre `band` is `sharpness` times as loud as the input; the division brings that
        // back to 1.
        signal[i] = filter.band / sharpness;
    }
    return signal;
}

Signal Shaped(Signal signal, float attack, float release) {
    const auto fade = [&](auto sample, float seconds) {
        // The cap keeps a long fade inside a short signal. A count of 0 skips the loop and with it
        // the division by 0.
        const std::size_t count = std::min(CountOf(seconds), signal.size());
        for (std::size_t i = 0; i < count; ++i)
            *sample++ *= Math::SmoothStep(0.0f, 1.0f, static_cast<float>(i) / static_cast<float>(count));
    };
    fade(signal.begin(), attack);
    fade(signal.rbegin(), release);
    return signal;
}

Signal Struck(Signal signal, float decay) {
    const float fall = std::exp(-1.0f / (decay * sampleRate));
    float level = 1.0f;
    for (float& sample : signal) sample *= level = std::max(level * fall, noiseFloor);
    return Shaped(std::move(signal), 0.002f, decay);
}

Signal Pulsed(Signal signal, int cycles, float depth) {
    // `cycles` is whole, so the level is back at its start when the signal ends and a loop stays
    // seamless. A depth of 0.4 swings it between 1 and 0.6.
    const double step = turn * cycles / static_cast<double>(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= 1.0f - depth * 0.5f * static_cast<float>(1.0 - std::cos(step * static_cast<double>(i)));
    return signal;
}

Signal Looped(Signal signal, float seconds) {
    // The signal must be at least `seconds` long, or the unsigned overlap wraps round. Cutting 2.5
    // s to 2 s blends the last 16000 samples into the first 16000, so the loop starts on the very
    // sample that followed its last.
    const std::size_t count = CountOf(seconds);
    const std::size_t overlap = signal.size() - count;
    for (std::size_t i = 0; i < overlap; ++i) {
        // The squares of sine and cosine add up to 1, which keeps the loudness of unrelated noises
        // steady through the blend.
        const float angle = 0.5f * Math::pi * static_cast<float>(i) / static_cast<float>(overlap);
        signal[i] = signal[i] * std::sin(angle) + signal[count + i] * std::cos(angle);
    }
    signal.resize(count);
    return signal;
}

float Loudness(const Signal& signal) {
    constexpr std::size_t stretch = sampleRate / 2;
    constexpr double silence = 1e-6;
    double energy = 0.0;
    std::size_t count = 0;
    for (std::size_t start = 0; start < signal.size(); start += stretch) {
        const auto part = std::span(signal).subspan(start, std::min(stretch, signal.size() - start));
        const double partEnergy = std::inner_product(part.begin(), part.end(), part.begin(), 0.0);
        energy += partEnergy;
        // Near-silent stretches do not count towards the length: half a second at 0.2 followed by
        // half a second of silence gives 0.2, not 0.14.
        if (partEnergy > silence * stretch) count += part.size();
    }
    return count > 0 ? static_cast<float>(std::sqrt(energy / static_cast<double>(count))) : 0.0f;
}

Signal WithLoudness(Signal signal, float loudness) {
    const float present = Loudness(signal);
    // A silent signal stays silent instead of being divided by its loudness of 0.
    return Scaled(std::move(signal), present > 0.0f ? loudness / present : 0.0f);
}

Signal WithPeak(Signal signal, float peak) {
    float present = noiseFloor;
    for (const float sample : signal) present = std::max(present, std::abs(sample));
    return Scaled(std::move(signal), peak / present);
}

void Add(Signal& into, const Signal& part, float gain, double at) {
    // Lengthened first, so that AddRound has room for the whole part and does not wrap. The check
    // for an empty part also spares AddRound a remainder by 0 when `into` is empty.
    into.resize(std::max(into.size(), CountOf(at) + part.size()));
    if (!part.empty()) AddRound(into, part, gain, at);
}

void AddRound(Signal& loop, const Signal& part, float gain, double at) {
    std::size_t place = CountOf(at) % loop.size();
    for (const float sample : part) {
        loop[place] += sample * gain;
        if (++place == loop.size()) place = 0;
    }
}

Stereo Reverberation(const Signal& signal, float decay, bool isLoop) {
    Hall hall(decay);
    // The echoes of the loop's end are dropped here; they only fill the hall, so that it already
    // rings at the first sample.
    if (isLoop) {
        for (const float sample : std::span(signal).last(std::min(CountOf(1.5f * decay), signal.size())))
            hall.Feed(sample);
    }
    // A loop keeps its length to stay in step with its source. Other sounds gain half a decay, in
    // which the echoes fall by 30 dB.
    const std::size_t count = signal.size() + (isLoop ? 0 : CountOf(0.5f * decay));
    Stereo stereo{Signal(count), Signal(count)};
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 echoes = hall.Feed(i < signal.size() ? signal[i] : 0.0f);
        stereo.left[i] = echoes.x;
        stereo.right[i] = echoes.y;
    }
    return stereo;
}

std::shared_ptr<AudioClip> ToClip(const Signal& signal) {
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = sampleRate;
    std::vector<std::int16_t> samples(signal.size());
    std::ranges::transform(signal, samples.begin(), Quantised);
    clip->SetSamples(samples);
    return clip;
}

std::shared_ptr<AudioClip> ToClip(const Stereo& stereo) {
    Signal interleaved(2 * stereo.left.size());
    for (std::size_t i = 0; i < stereo.left.size(); ++i) {
        interleaved[2 * i] = stereo.left[i];
        interleaved[2 * i + 1] = stereo.right[i];
    }
    // Quantised as one row of alternating left and right samples; the channel count is corrected
    // afterwards.
    auto clip = ToClip(interleaved);
    clip->channels = 2;
    return clip;
}

}  // namespace Brimo::Synth
