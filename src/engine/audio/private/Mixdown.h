#pragma once

#include <atomic>

#include "engine/audio/Audio.h"
#include "engine/audio/private/MixFrame.h"

namespace Brimo {

/// Turns the game's frames into samples. The two threads share only a ring of frames: the game fills the
/// free ones, and the mixer reads the newest. Clips and filters are thus freed on the game's thread alone,
/// when a frame that the mixer has let go of is filled again.
class Mixdown {
public:
    /// On the game's thread: an empty frame to fill and publish. Null while the mixer is too far behind.
    MixFrame* BeginFrame();
    void PublishFrame() { ++published; }

    /// On the mixer's thread.
    void Render(std::span<float> samples);

private:
    static constexpr std::size_t blockFrames = 256;
    static constexpr std::size_t ringSize = 16;

    using Block = std::array<float, blockFrames * Audio::outputChannels>;

    /// How far the mixer has come with a voice.
    struct Playhead {
        const MixVoice* voice = nullptr;
        double position = 0.0;
        double step = 0.0;
        Vec2 gains;
    };

    void MixBlock();
    void TakeNewestFrame(Block& mix);
    void MixVoiceInto(Block& mix, Playhead& playhead, Vec2 endGains) const;
    static void ReadClip(Playhead& playhead, Block& sound);
    void Limit(const Block& next);

    std::array<MixFrame, ringSize> ring;
    std::atomic<std::size_t> published = 0;  ///< Frames that the game has finished.
    std::atomic<std::size_t> released = 0;   ///< Frames that the mixer no longer reads.

    std::size_t taken = 0;
    std::array<Playhead, MixFrame::maxVoices> playheads;
    std::size_t playheadCount = 0;
    double clock = 0.0;

    Block waiting{};  ///< Held back for a block, so that the limiter sees a peak coming.
    float limiterGain = 1.0f;
    Block ready{};
    std::size_t readyUsed = ready.size();
};

}  // namespace Brimo
