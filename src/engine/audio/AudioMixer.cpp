/*
 * Adds a group's named parameter to its snapshot trim, both in decibels, and turns the sum into a
 * factor for samples.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Brimo {
namespace {

float DecibelsOf(const std::map<std::string, float>& levels, const std::string& name) {
    const auto found = levels.find(name);
    return found != levels.end() ? found->second : 0.0f;
}

}  // namespace

float AudioMixer::GetFloat(const std::string& parameter) const {
    return DecibelsOf(parameters, parameter);
}

// The old trims become the union of both maps, each at its value of this moment, so an interrupted
// transition goes on from where it stands. `TrimOf` reads the members, so they may change only
// after the loop.
void AudioMixer::TransitionTo(Trims trims, float seconds) {
    Trims current = oldTrims;
    current.insert(newTrims.begin(), newTrims.end());
    for (auto& [group, decibels] : current) decibels = TrimOf(group);
    oldTrims = std::move(current);
    newTrims = std::move(trims);
    transitionStart = Time::UnscaledNow();
    transitionSeconds = seconds;
}

float AudioMixer::TrimOf(const std::string& group) const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - transitionStart);
    const float progress = transitionSeconds > 0.0f ? elapsed / transitionSeconds : 1.0f;
    return Math::Lerp(DecibelsOf(oldTrims, group), DecibelsOf(newTrims, group), progress);
}

float AudioMixerGroup::Gain() const {
    const float decibels = audioMixer->GetFloat(volumeParameter) + audioMixer->TrimOf(name);
    // -20 dB gives 0.1, and a sum of -80 dB gives exactly 0.
    return decibels > AudioMixer::silentDecibels ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

}  // namespace Brimo
