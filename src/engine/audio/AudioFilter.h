#pragma once

#include <span>

namespace Brimo {

/// Rewrites a source's sound on its way to the mix, before volume and position are applied.
///
/// It runs on the mixing thread, and may do so for a moment after its source is gone. So it is no component,
/// touches nothing of the scene, never allocates or waits, and takes its settings through atomics.
class AudioFilter {
public:
    virtual ~AudioFilter() = default;

    /// `samples` are interleaved, at `Audio::outputSampleRate`. `clock` is the seconds mixed before them.
    virtual void Process(std::span<float> samples, int channels, double clock) = 0;
};

}  // namespace Brimo
