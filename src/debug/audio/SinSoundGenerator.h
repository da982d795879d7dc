#pragma once

#include <atomic>

#include "engine/audio/AudioFilter.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// Replaces a sound with a sine tone whose pitch wanders with a slow sine.
class SineTone : public AudioFilter {
public:
    static constexpr double startFrequency = 440.0;
    static constexpr double gain = 0.05;

    std::atomic<float> variationSpeed = 0.0f;  ///< Radians a second.
    std::atomic<float> variationAmplitude = 0.0f;

    /// The pitch swings about 0; the amplitude is in radians a sample.
    void Process(std::span<float> samples, int channels, double clock) override;
    /// The pitch swings about `startFrequency`; the amplitude is in Hz.
    void ProcessAboutStartFrequency(std::span<float> samples, int channels, double clock);

private:
    double Variation(double clock) const;
    void Fill(std::span<float> samples, int channels, double increment);

    double phase = 0.0;
};

/// Plays a `SineTone` on the `AudioSource` of its object. It is silent while either field is 0.
class SinSoundGenerator : public Component {
public:
    float fVariationSpeed = 0.0f;
    float fVariationAmplitude = 0.0f;

    void DescribeFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    std::shared_ptr<SineTone> tone = std::make_shared<SineTone>();
};

}  // namespace Brimo
