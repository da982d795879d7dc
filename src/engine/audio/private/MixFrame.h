#pragma once

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioSource.h"

namespace Brimo {

/// All that the mixer knows of one sounding clip.
struct MixVoice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;  ///< Null: silence, for the filters to fill.
    double start = 0.0;  ///< The frame to begin at, if the voice is new to the mixer. Negative to wait.
    double step = 1.0;   ///< Frames of the clip for each frame of output.
    Vec2 gains;
    bool loops = false;
    std::array<std::shared_ptr<AudioFilter>, AudioSource::maxFilters> filters{};

    float Loudness() const { return gains.x + gains.y; }
};

/// What is audible in one frame of the game. Each stands alone, so the mixer may skip any of them.
struct MixFrame {
    static constexpr std::size_t maxVoices = 48;

    std::vector<MixVoice> voices;

    /// When it is full, the quietest voice gives way.
    void Add(MixVoice voice) {
        if (voices.size() < maxVoices) return voices.push_back(std::move(voice));
        MixVoice& quietest = *std::ranges::min_element(voices, {}, &MixVoice::Loudness);
        if (voice.Loudness() > quietest.Loudness()) quietest = std::move(voice);
    }
};

}  // namespace Brimo
