#pragma once

#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace Brimo {

/// The machine's loudspeakers. Where there are none, that is logged and the game is silent.
class AudioDevice : public AudioOutput {
public:
    AudioDevice();
    ~AudioDevice() override;

    bool IsOpen() const { return device != 0; }

private:
    bool hasDriver = false;
    std::uint32_t device = 0;
};

}  // namespace Brimo
