/*
 * Registers the one current output for its lifetime and passes rendering on to its `Mixdown`.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/private/Mixdown.h"

namespace Brimo {

AudioOutput::AudioOutput() : mixdown(std::make_unique<Mixdown>()) {
    // Throwing here leaves the first output registered.
    if (current) throw std::logic_error("There is an audio output already");
    current = this;
}

AudioOutput::~AudioOutput() {
    current = nullptr;
}

void AudioOutput::Render(std::span<float> samples) {
    mixdown->Render(samples);
}

}  // namespace Brimo
