#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Brimo {

/// Records the game's sound in place of a device: each frame adds as much sound as it lasted.
class AudioCapture : public AudioOutput {
public:
    /// Left and right in turn, at `Audio::outputSampleRate`.
    std::vector<float> samples;

    /// As 16-bit stereo. False, with an error logged, when it cannot be written.
    bool WriteWav(const std::filesystem::path& file) const;

private:
    void OnFrameEnded(float seconds) override;

    double framesOwed = 0.0;
};

}  // namespace Brimo
