#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace Brimo {

/// The levels of a set of groups, in decibels: its named parameters, and the snapshot that it stands at.
class AudioMixer : public Asset {
public:
    /// At or below this a group is not heard at all.
    static constexpr float silentDecibels = -80.0f;

    /// Decibels by the name of a group; 0 for one that is not listed.
    using Trims = std::map<std::string, float>;

    void SetFloat(const std::string& parameter, float decibels) { parameters[parameter] = decibels; }
    /// 0 for a parameter that was never set.
    float GetFloat(const std::string& parameter) const;

    void TransitionTo(Trims trims, float seconds);
    float TrimOf(const std::string& group) const;

private:
    std::map<std::string, float> parameters;
    Trims oldTrims;
    Trims newTrims;
    double transitionStart = 0.0;
    float transitionSeconds = 0.0f;
};

/// Sources that are turned up and down together.
class AudioMixerGroup : public Asset {
public:
    std::shared_ptr<AudioMixer> audioMixer;
    std::string volumeParameter;

    /// The factor on its sources' samples.
    float Gain() const;
};

/// A balance between a mixer's groups, on top of its parameters.
class AudioMixerSnapshot : public Asset {
public:
    std::shared_ptr<AudioMixer> audioMixer;
    AudioMixer::Trims trims;

    void TransitionTo(float seconds) const { audioMixer->TransitionTo(trims, seconds); }
};

}  // namespace Brimo
