#pragma once

#include <memory>
#include <span>

namespace Brimo {

class Mixdown;

/// Where the game's sound goes for as long as this lives. There is one at a time.
class AudioOutput {
public:
    AudioOutput(const AudioOutput&) = delete;
    virtual ~AudioOutput();

protected:
    /// Throws when there is one already.
    AudioOutput();

    /// Mixes the next interleaved samples. It may be called on another thread, and never allocates or waits.
    void Render(std::span<float> samples);

private:
    friend class Audio;

    virtual void OnFrameEnded(float /*seconds*/) {}

    static inline constinit AudioOutput* current = nullptr;

    std::unique_ptr<Mixdown> mixdown;
};

}  // namespace Brimo
