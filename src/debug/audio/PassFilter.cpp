/*
 * Adds one `Biquad` to the object's audio source while the component is enabled, and copies the
 * fields into it on each late update. The limits apply to the copies, so the fields keep what was
 * set.
 */
#include "debug/audio/PassFilter.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace Brimo {

PassFilter::PassFilter(Biquad::Pass pass, float cutoff)
    : cutoff(cutoff), filter(std::make_shared<Biquad>(pass, Audio::outputSampleRate)) {}

void PassFilter::OnEnable() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source) return Log::Warning("'{}' has no sound to filter", GetName());
    // Hands over the settings before the source gets the filter, so it does not start on its
    // defaults.
    OnLateUpdate();
    source->AddFilter(filter);
}

void PassFilter::OnDisable() {
    if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->RemoveFilter(filter);
}

// At 48000 samples a second, a cutoff of 30000 becomes 23520, just under half the rate.
void PassFilter::OnLateUpdate() {
    // Beyond these the filter swings up without end.
    filter->cutoff = Math::Clamp(cutoff, 1.0f, 0.49f * Audio::outputSampleRate);
    filter->resonance = std::min(resonance, 0.999f);
    filter->dryWet = dryWet;
    filter->volume = volume;
}

void PassFilter::DescribeFields(Fields& fields) {
    fields("cutoff", cutoff);
    fields("resonance", resonance);
    fields("dryWet", dryWet);
    fields("volume", volume);
}

}  // namespace Brimo
