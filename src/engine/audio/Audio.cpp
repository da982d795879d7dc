/*
 * Keeps a list of the sources that are sounding, and each frame passes their voices to the current
 * output before moving them on. Sources enter through Track and leave in EndFrame once they are
 * destroyed, silent or paused.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioPause.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/private/Mixdown.h"
#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {

std::vector<Ref<AudioSource>> sounding;
const StaticReset reset(sounding);

/// Never reset: an output may outlive an engine, and must not take a new voice for an old one.
std::uint64_t lastVoiceId = 0;

}  // namespace

void Audio::EndFrame() {
    std::erase_if(sounding, [](const Ref<AudioSource>& source) {
        // Cleared as the source leaves the list, so the flag matches its membership.
        if (source) source->isTracked = !source->voices.empty() && !source->isPaused;
        return !source || !source->isTracked;
    });

    if (AudioOutput* const output = AudioOutput::current) {
        // Without a frame to fill, nothing is published, yet the sources still advance.
        if (MixFrame* const frame = output->mixdown->BeginFrame()) {
            for (const Ref<AudioSource>& source : sounding) source->AddVoicesTo(*frame);
            output->mixdown->PublishFrame();
        }
        output->OnFrameEnded(Time::UnscaledDelta());
    }

    if (AudioPause::IsHeld()) return;
    for (const Ref<AudioSource>& source : sounding) source->Advance(Time::UnscaledDelta());
}

std::uint64_t Audio::NextVoiceId() {
    return ++lastVoiceId;
}

void Audio::Track(AudioSource& source) {
    sounding.push_back(&source);
}

}  // namespace Brimo
