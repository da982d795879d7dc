#pragma once

#include <cstdint>

namespace Brimo {

class AudioSource;

/// Joins the scene's sources to the output: an `AudioDevice`, an `AudioCapture`, or none at all.
class Audio {
public:
    static constexpr int outputSampleRate = 48000;
    static constexpr int outputChannels = 2;

    /// The frame's last phase: hands the output what is sounding, then moves the sources on in time.
    static void EndFrame();

private:
    friend class AudioSource;

    static std::uint64_t NextVoiceId();
    /// The source is looked after until it has fallen silent.
    static void Track(AudioSource& source);
};

}  // namespace Brimo
