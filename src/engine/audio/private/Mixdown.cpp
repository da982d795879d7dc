/*
 * Mixes the newest published frame into blocks of fixed size and hands the samples out in whatever
 * amounts are asked for. `Render` empties `ready` and calls `MixBlock` for more, which takes over
 * a new frame if there is one, adds the voices up and passes the sum through `Limit`. Playheads
 * carry position, step and gains from block to block, so for a voice already known a frame only
 * sets targets to move towards. The counters `published` and `released` decide which thread may
 * touch a slot of the ring.
 */
#include "engine/audio/private/Mixdown.h"

#include "engine/audio/AudioPause.h"

namespace Brimo {
namespace {

/// The share of the way to its new gain and pitch that a voice goes in one block: most of it in a frame.
constexpr float smoothing = 0.4f;
constexpr float ceiling = 0.95f;
/// The share of its reduction that the limiter gives back in one block.
constexpr float limiterRelease = 0.03f;
/// No filter may hand on more than this.
constexpr float loudestSample = 16.0f;

/// The four frames round a position, as left and right. Beyond its ends a clip is silent, or repeats.
std::array<Vec2, 4> FramesAround(const AudioClip& clip, int frameCount, int frame, bool loops) {
    std::array<Vec2, 4> frames;
    for (int i = 0; i < 4; ++i) {
        int index = frame + i - 1;
        if (index < 0 || index >= frameCount) {
            if (!loops) continue;
            // In a loop of 1000 frames, index -1 becomes 999 and 1000 becomes 0.
            index = (index + frameCount) % frameCount;
        }
        const std::size_t first = static_cast<std::size_t>(index) * clip.channels;
        // A mono clip has its first and last channel in the same place, so both ears get the same
        // sample.
        frames[i] = Vec2(clip.Sample(first), clip.Sample(first + clip.channels - 1));
    }
    return frames;
}

/// A smooth curve through the middle two of four points.
Vec2 Interpolate(const std::array<Vec2, 4>& points, float t) {
    const auto& [a, b, c, d] = points;
    // At `t` 0 this is exactly `b` and at 1 exactly `c`, so neighbouring pieces join without a
    // jump.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// The most gain that keeps the samples under the ceiling.
float Headroom(std::span<const float> samples) {
    // Starting at the ceiling keeps the result at 1 or less: a peak of 1.9 gives 0.5, and a quiet
    // block is not turned up.
    float peak = ceiling;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return ceiling / peak;
}

}  // namespace

MixFrame* Mixdown::BeginFrame() {
    if (published - released == ringSize) return nullptr;
    MixFrame& frame = ring[published % ringSize];
    // Clearing drops the references to clips and filters here, on the game's thread.
    frame.voices.clear();
    return &frame;
}

void Mixdown::Render(std::span<float> samples) {
    for (float& sample : samples) {
        if (readyUsed == ready.size()) {
            MixBlock();
            readyUsed = 0;
        }
        sample = ready[readyUsed++];
    }
}

void Mixdown::MixBlock() {
    Block mix{};
    TakeNewestFrame(mix);
    const bool isHeld = AudioPause::IsHeld();
    // When a hold begins, each voice fades to zero within one block and is then left alone, so its
    // position stands still. Afterwards the gains climb again from zero: towards 1 they go 0.4,
    // 0.64, 0.784.
    for (Playhead& playhead : std::span(playheads).first(playheadCount)) {
        if (!isHeld)
            MixVoiceInto(mix, playhead, Math::Lerp(playhead.gains, playhead.voice->gains, smoothing));
        else if (playhead.gains != Vec2())
            MixVoiceInto(mix, playhead, Vec2());
    }
    if (!isHeld) clock += static_cast<double>(blockFrames) / Audio::outputSampleRate;
    Limit(mix);
}

void Mixdown::TakeNewestFrame(Block& mix) {
    // The counter is read once, because the game may publish another frame while this one is being
    // taken.
    const std::size_t newest = published;
    if (newest == taken) return;
    const std::vector<MixVoice>& voices = ring[(newest - 1) % ringSize].voices;

    std::array<Playhead, MixFrame::maxVoices> next;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const MixVoice& voice = voices[i];
        // A sound that starts at its beginning keeps its attack. Any other is faded in.
        const bool isSudden = voice.clip && voice.start <= 0.0 && !voice.loops && !AudioPause::IsHeld();
        next[i] = {&voice, voice.start, voice.step, isSudden ? voice.gains : Vec2()};
    }
    // A voice that is missing from the new frame fades out over this block. One that is still
    // there keeps the mixer's own position, step and gains, and only its pointer moves to the new
    // frame.
    for (Playhead& playhead : std::span(playheads).first(playheadCount)) {
        const auto kept = std::ranges::find(voices, playhead.voice->id, &MixVoice::id);
        if (kept == voices.end())
            MixVoiceInto(mix, playhead, Vec2());
        else
            next[kept - voices.begin()] = {&*kept, playhead.position, playhead.step, playhead.gains};
    }
    playheads = next;
    playheadCount = voices.size();
    taken = newest;
    // This comes last, since the old playheads point into the former frame until they are
    // replaced. The newest frame stays held: with 7 published, 6 are released and slot 6 is still
    // being read.
    released = newest - 1;
}

void Mixdown::MixVoiceInto(Block& mix, Playhead& playhead, Vec2 endGains) const {
    Block sound{};
    if (playhead.voice->clip) ReadClip(playhead, sound);
    for (const std::shared_ptr<AudioFilter>& filter : playhead.voice->filters) {
        // Filters are packed from the front, so the first null ends the list.
        if (!filter) break;
        filter->Process(sound, Audio::outputChannels, clock);
        for (float& sample : sound)
            sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -loudestSample, loudestSample);
    }
    for (std::size_t i = 0; i < blockFrames; ++i) {
        // The last frame of the block lands exactly on `endGains`, where the next block's ramp
        // begins.
        const Vec2 gains = Math::LerpUnclamped(playhead.gains, endGains, (i + 1.0f) / blockFrames);
        mix[2 * i] += sound[2 * i] * gains.x;
        mix[2 * i + 1] += sound[2 * i + 1] * gains.y;
    }
    playhead.gains = endGains;
}

void Mixdown::ReadClip(Playhead& playhead, Block& sound) {
    const MixVoice& voice = *playhead.voice;
    const int frameCount = voice.clip->FrameCount();
    // Spread over the block, this takes the step 0.4 of the way to its target, so a change of
    // pitch glides.
    const double stepChange = (voice.step - playhead.step) * smoothing / blockFrames;
    for (std::size_t i = 0; i < blockFrames; ++i) {
        if (playhead.position >= frameCount) {
            // The rest of the block stays silent, and so do later ones, as the position remains
            // past the end.
            if (!voice.loops) return;
            playhead.position = std::fmod(playhead.position, frameCount);
        }
        // A delayed voice writes nothing while its position is negative, but still moves on.
        if (playhead.position >= 0.0) {
            const int frame = static_cast<int>(playhead.position);
            const Vec2 value = Interpolate(FramesAround(*voice.clip, frameCount, frame, voice.loops),
                                           static_cast<float>(playhead.position - frame));
            sound[2 * i] = value.x / INT16_MAX;
            sound[2 * i + 1] = value.y / INT16_MAX;
        }
        playhead.step += stepChange;
        playhead.position += playhead.step;
    }
}

void Mixdown::Limit(const Block& next) {
    // `limiterGain` already suits `waiting`, which was `next` in the call before. Both ends of the
    // ramp therefore keep that block under the ceiling, and the gain is down before a loud `next`
    // is played. Recovery is slow: from 0.5 it reaches at most 0.515 in one block.
    const float endGain =
        std::min({Headroom(waiting), Headroom(next), Math::Lerp(limiterGain, 1.0f, limiterRelease)});
    for (std::size_t i = 0; i < waiting.size(); ++i)
        ready[i] = waiting[i] * Math::LerpUnclamped(limiterGain, endGain, (i + 1.0f) / waiting.size());
    limiterGain = endGain;
    waiting = next;
}

}  // namespace Brimo
