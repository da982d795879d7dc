/*
 * Opens the default SDL playback device, whose callback pulls samples from the base class's
 * `Render` until the destructor closes it.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace Brimo {
namespace {

/// About 11 ms.
constexpr int bufferFrames = 512;

}  // namespace

AudioDevice::AudioDevice() {
    SDL_AudioSpec format{};
    format.freq = Audio::outputSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = Audio::outputChannels;
    format.samples = bufferFrames;
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<AudioDevice*>(self)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };

    hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With 0 allowed changes SDL converts for the hardware itself, so the callback gets exactly
    // the format asked for.
    if (hasDriver) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    // SDL opens a device paused; no callback comes before this.
    if (IsOpen())
        SDL_PauseAudioDevice(device, SDL_FALSE);
    else
        Log::Warning("Playing without sound: {}", SDL_GetError());
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback, so it must come before the base destructor frees the
    // mixdown.
    if (IsOpen()) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Brimo
