/*
 * Tracks each playing of a clip as a voice whose position moves with the seconds given to
 * `Advance`, not with what the mixer has played. `Play` and `PlayOneShot` lead to `StartVoice`,
 * which has `Audio` track the source. `Advance` then moves the voices and drops those that ended,
 * and `AddVoicesTo` copies them into a frame for the mixer. At most one voice belongs to the
 * source's own clip, because `PlayDelayed` removes the former one first; the others are one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/private/MixFrame.h"

namespace Brimo {
namespace {

constexpr float maxPitch = 4.0f;
constexpr std::size_t maxVoicesOfSource = 12;
/// Seconds by which the mixer may be behind the game.
constexpr float mixerLag = 0.2f;
/// A sound right beside the listener is still heard a little by the other ear.
constexpr float widestPan = 0.8f;
/// Seconds. A clip from a file is read from there as it plays, and what has been heard is given back this
/// often, so that a piece of music takes the memory of a moment of it rather than of the whole.
constexpr float pageOutInterval = 2.0f;

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    EndClip();
    clip = std::move(newClip);
    startFrame = 0;
}

void AudioSource::PlayDelayed(float seconds) {
    EndClip();
    // An inactive source starts no voice, so a loop is remembered here for `OnEnable` to play.
    playsWhenEnabled = loop && !IsActiveAndEnabled();
    if (!clip && filters.empty()) return;
    const int start = std::exchange(startFrame, 0);
    // A delay is a negative start frame. Half a second at pitch 2 and 44100 Hz starts at -44100,
    // and `Advance` covers 88200 frames a second, so frame 0 is reached on time.
    StartVoice(clip, false, 1.0f, clip && seconds > 0.0f ? -seconds * Speed() * clip->frequency : start);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float scale) {
    if (oneShot) StartVoice(std::move(oneShot), true, scale, 0.0);
}

void AudioSource::Stop() {
    voices.clear();
    playsWhenEnabled = false;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices, [](const Voice& voice) { return !voice.sinceEnd; });
}

void AudioSource::UnPause() {
    // The source is tracked again only if it was paused, still has voices and has dropped out of
    // tracking meanwhile.
    if (std::exchange(isPaused, false) && !voices.empty() && !std::exchange(isTracked, true))
        Audio::Track(*this);
}

Tween AudioSource::FadeTo(float newVolume, float seconds) {
    StopFade();
    return fade = Tween::FromTo(this, TweenClock::Unscaled, volume, newVolume, seconds,
                                [this](float value) { volume = value; });
}

int AudioSource::GetTimeSamples() const {
    const Voice* const voice = ClipVoice();
    // During a delay the position is negative and is reported as 0.
    return voice ? std::max(Math::TruncateToInt(voice->position), 0) : startFrame;
}

void AudioSource::SetTimeSamples(int frame) {
    // A frame outside the clip falls back to 0. If the clip is sounding, `Play` restarts it at
    // once and uses the start frame up.
    startFrame = clip && frame > 0 && frame < clip->FrameCount() ? frame : 0;
    if (ClipVoice()) Play();
}

void AudioSource::AddFilter(std::shared_ptr<AudioFilter> filter) {
    if (std::ssize(filters) == maxFilters) throw std::length_error("Too many filters on one audio source");
    filters.push_back(std::move(filter));
}

void AudioSource::OnEnable() {
    if (playsWhenEnabled) Play();
}

void AudioSource::OnDisable() {
    // This must be asked before the voices are cleared, since `ClipVoice` searches them.
    playsWhenEnabled = loop && ClipVoice();
    voices.clear();
    isPaused = false;
}

void AudioSource::StartVoice(std::shared_ptr<AudioClip> sound, bool isOneShot, float scale, double origin) {
    if (!IsActiveAndEnabled() || (sound && sound->FrameCount() == 0)) return;
    // New voices go to the back, so the first one-shot is the oldest. One is always found, as at
    // most one of the twelve voices is the clip's.
    if (voices.size() == maxVoicesOfSource) voices.erase(std::ranges::find(voices, true, &Voice::isOneShot));
    voices.push_back({Audio::NextVoiceId(), std::move(sound), isOneShot, scale, origin, origin});
    if (!std::exchange(isTracked, true)) Audio::Track(*this);
}

void AudioSource::EndClip() {
    std::erase_if(voices, [](const Voice& voice) { return !voice.isOneShot; });
}

const AudioSource::Voice* AudioSource::ClipVoice() const {
    const auto found = std::ranges::find(voices, false, &Voice::isOneShot);
    return found != voices.end() && !found->sinceEnd ? &*found : nullptr;
}

float AudioSource::Speed() const {
    return Math::Clamp01(pitch / maxPitch) * maxPitch;
}

Vec2 AudioSource::Gains() const {
    const float level = Math::Clamp01(volume) * (outputGroup ? outputGroup->Gain() : 1.0f);
    if (spatialBlend <= 0.0f) return Vec2(level);

    Vec2 placed;
    if (const Ref<AudioListener> listener = AudioListener::Current()) {
        const Transform& ears = listener->GetTransform();
        const Vec3 offset = GetTransform().GetPosition() - ears.GetPosition();
        const float distance = Math::Length(offset);
        // Dividing by at least `minDistance` avoids a division by zero and draws the pan to the
        // middle as the source nears the ears. A source 3 units straight to the right gets 0.8, so
        // the gains are about 0.45 and 1.34 before distance fades them. The square roots keep the
        // sum of the squared gains at 2 for every pan.
        const float pan = widestPan * Math::Dot(offset, ears.Right()) / std::max(distance, minDistance);
        placed = glm::sqrt(Vec2(1.0f - pan, 1.0f + pan)) *
                 (1.0f - Math::InverseLerp(minDistance, maxDistance, distance));
    }
    return level * Math::Lerp(Vec2(1.0f), placed, spatialBlend);
}

void AudioSource::AddVoicesTo(MixFrame& frame) const {
    const Vec2 gains = Gains();
    for (const Voice& voice : voices) {
        const Vec2 voiceGains = gains * voice.scale;
        // Inaudible voices would only take places in the frame, and a gain that is not finite
        // would spoil the whole mix.
        if (!Math::IsFinite(voiceGains) || voiceGains.x + voiceGains.y <= 0.0f) continue;
        const int frequency = voice.clip ? voice.clip->frequency : Audio::outputSampleRate;
        // A young voice is handed over with its origin, so that a mixer that first sees it some
        // frames late still plays its beginning. The mixer ignores `start` for a voice it already
        // knows.
        MixVoice mixed{.id = voice.id,
                       .clip = voice.clip,
                       .start = voice.age < mixerLag ? voice.origin : voice.position,
                       .step = static_cast<double>(Speed()) * frequency / Audio::outputSampleRate,
                       .gains = voiceGains,
                       .loops = Loops(voice)};
        if (!voice.isOneShot) std::ranges::copy(filters, mixed.filters.begin());
        frame.Add(std::move(mixed));
    }
}

void AudioSource::Advance(float seconds) {
    for (Voice& voice : voices) {
        voice.age += seconds;
        if (voice.sinceEnd) *voice.sinceEnd += seconds;
        // A voice without a clip never ends by itself; it lasts until it is stopped or replaced.
        if (!voice.clip || voice.sinceEnd) continue;
        if ((voice.sincePageOut += seconds) >= pageOutInterval) {
            voice.sincePageOut = 0.0f;
            voice.clip->PageOut();
        }
        voice.position += static_cast<double>(seconds) * Speed() * voice.clip->frequency;
        if (voice.position < voice.clip->FrameCount()) continue;
        // A loop keeps its overshoot: position 1050 in a clip of 1000 frames becomes 50.
        if (Loops(voice))
            voice.position = std::fmod(voice.position, voice.clip->FrameCount());
        else
            voice.sinceEnd = 0.0f;
    }
    // An empty optional compares less than any number, so voices that have not ended stay.
    std::erase_if(voices, [](const Voice& voice) { return voice.sinceEnd > mixerLag; });
}

}  // namespace Brimo
