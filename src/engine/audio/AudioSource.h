#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Brimo {

class AudioFilter;
struct MixFrame;

/// Plays a clip, and one-shots layered over it. It keeps its own time by the frames' unscaled clock, so it
/// behaves the same with or without a sound device. Deactivation stops it; a loop returns with its object.
class AudioSource : public Component {
public:
    static constexpr int maxFilters = 4;
    static constexpr float minDistance = 1.0f;

    float volume = 1.0f;  ///< 0..1.
    float pitch = 1.0f;   ///< The speed of playing, 0..4.
    bool loop = false;
    /// 0 is heard the same everywhere. 1 comes from its object, and fades in a straight line from
    /// `minDistance` to `maxDistance`.
    float spatialBlend = 0.0f;
    float maxDistance = 500.0f;
    /// Optional.
    std::shared_ptr<AudioMixerGroup> outputGroup;

    const std::shared_ptr<AudioClip>& GetClip() const { return clip; }
    /// Ends the playing of the old one.
    void SetClip(std::shared_ptr<AudioClip> newClip);

    /// Starts the clip anew. Without a clip, it plays silence for its filters to fill, if it has any.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    /// Layers a clip over whatever plays, at the source's volume times `scale`. A null clip is skipped.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float scale = 1.0f);
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is sounding or about to.
    bool IsPlaying() const;
    /// Holds whatever plays where it has got to, unheard and at no cost in a frame, until `UnPause` or
    /// until the source is disabled.
    void Pause() { isPaused = true; }
    void UnPause();
    bool IsPaused() const { return isPaused; }

    /// Moves the volume on the unscaled clock, in place of any fade that is running.
    Tween FadeTo(float newVolume, float seconds);
    void StopFade() { fade.Kill(); }

    /// The position in the clip, in sample frames. One set while stopped is where the next play starts.
    int GetTimeSamples() const;
    void SetTimeSamples(int frame);

    /// Filters work on the source's own clip, in the order of adding. Throws beyond `maxFilters`.
    void AddFilter(std::shared_ptr<AudioFilter> filter);
    void RemoveFilter(const std::shared_ptr<AudioFilter>& filter) { std::erase(filters, filter); }

private:
    friend class Audio;

    /// One playing of one clip.
    struct Voice {
        std::uint64_t id;
        std::shared_ptr<AudioClip> clip;
        bool isOneShot;
        float scale;
        double origin;    ///< The frame that it started at; negative for a delay.
        double position;  ///< The frame that it has reached.
        float age = 0.0f;
        /// Seconds since its end. The mixer runs a little behind, so an ended voice is kept for a moment.
        std::optional<float> sinceEnd{};
        float sincePageOut = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;

    void StartVoice(std::shared_ptr<AudioClip> sound, bool isOneShot, float scale, double origin);
    void EndClip();
    const Voice* ClipVoice() const;
    bool Loops(const Voice& voice) const { return loop && !voice.isOneShot; }
    float Speed() const;
    /// Left and right.
    Vec2 Gains() const;
    void AddVoicesTo(MixFrame& frame) const;
    void Advance(float seconds);

    std::shared_ptr<AudioClip> clip;
    std::vector<std::shared_ptr<AudioFilter>> filters;
    std::vector<Voice> voices;
    Tween fade;
    int startFrame = 0;
    bool playsWhenEnabled = false;
    bool isTracked = false;
    bool isPaused = false;
};

}  // namespace Brimo
