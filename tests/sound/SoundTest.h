#pragma once

#include "engine/assets/Resources.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "sound/SoundConfigurationHolder.h"
#include "sound/SoundController.h"
#include "support/GameTest.h"
#include "support/SoundMeter.h"

namespace Brimo {

/// The sound controller with the game's own sounds, and an ear on the output.
class SoundTest : public GameTest {
protected:
    /// What is heard next, once changes have settled. Valid until the next frame.
    SoundMeter::Samples Hear(double seconds = 0.5) {
        RunSeconds(0.1);
        capture.samples.clear();
        RunSeconds(seconds);
        return capture.samples;
    }

    AudioSource& SourceOf(const std::shared_ptr<AudioClip>& clip) const {
        const auto sources = sound->GetGameObject().GetComponents<AudioSource>();
        const auto found =
            std::ranges::find(sources, clip, [](const auto& source) { return source->GetClip(); });
        return *sources.at(found - sources.begin());
    }

    const SoundConfigurationHolder& Sounds() const { return *sound->DEBUG_GetSoundConfigurationHolder(); }

    AudioCapture capture;
    Ref<SoundController> sound = SoundController::Init();
};

}  // namespace Brimo
