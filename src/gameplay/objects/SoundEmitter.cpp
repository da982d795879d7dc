/*
 * Plays impacts, knocks and a movement loop for a body, with loudness taken from its motion. Init
 * raises an event, through which a listener can call the Enable methods that set up the sources
 * and flags. The physics step works out the loop's target volume and pitch and stores the
 * velocities, the frame update fades the loop towards that target, and hits compare the current
 * velocity with the stored one. Once the body is still and the loop silent, the emitter rests, and
 * WakeUp makes up for the time missed.
 */
#include "gameplay/objects/SoundEmitter.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/objects/SoundEmitterSoundsHolder.h"
#include "level/Level.h"

namespace Brimo {
namespace {

constexpr float collisionReach = 20.0f;
constexpr float loopReach = 17.0f;
constexpr float referenceMass = 3.0f;
constexpr float restingPitch = 0.8f;
/// A loop this quiet (-80 dB) is not heard; it only fades on towards nothing.
constexpr float silentVolume = 1e-4f;
/// Of the loop's volume and pitch: the share of the gap to their targets that closes in a second of
/// frames, as the per-frame `Lerp`s close it.
constexpr float volumeRate = 10.0f;
constexpr float pitchRate = 1.0f;

}  // namespace

void SoundEmitter::Init(bool enable, bool ignoreFirst) {
    // The value is also kept in ignoreFirstCollision, from which OnLevelReset arms the other two
    // again.
    ignoreFirstCollision = firstCollision = firstAngularCollision = ignoreFirst;
    emitterEnabled = enable;
    SoundEmitterCreated.Raise(*this);
}

void SoundEmitter::HandleTrigger() {
    if (emitterEnabled && playOnTriggerCollision)
        sourceCollision->PlayOneShot(soundCollision, emitterSoundsHolder->CollisionVolume);
}

void SoundEmitter::EnableCollisionSound(const Sounds& sounds, const Group& group) {
    SetUpCollisionSource(sounds, group);
    soundCollision = sounds->CollisionClip;
    needsToTrackVelocity = playOnCollision = true;
}

void SoundEmitter::EnableAngularCollisionSound(const Sounds& sounds, const Group& group) {
    SetUpCollisionSource(sounds, group);
    soundAngularCollision = sounds->AngularCollisionClip;
    needsToTrackVelocity = playOnAngularCollision = true;
}

void SoundEmitter::EnableRollSound(const Sounds& sounds, const Group& group) {
    SetUpLoopSource(sounds, group, sounds->RollingLoopClip);
    needsToTrackVelocity = playRoll = true;
}

void SoundEmitter::EnableHoverSound(const Sounds& sounds, const Group& group) {
    SetUpLoopSource(sounds, group, sounds->PlatformLoopClip);
    needsToTrackVelocity = playHover = true;
}

// This sound needs no velocities, so needsToTrackVelocity is left as it is, and an emitter with no
// other sound counts as still.
void SoundEmitter::EnableOnTriggerCollisionSound(const Sounds& sounds, const Group& group) {
    SetUpCollisionSource(sounds, group);
    soundCollision = sounds->CollisionClip;
    playOnTriggerCollision = true;
}

void SoundEmitter::DescribeFields(Fields& fields) {
    fields("type", type);
}

void SoundEmitter::OnWake() {
    rigidbody = GetComponent<Rigidbody>();
    if (rigidbody) mass = rigidbody->mass;
    if (rigidbody) rigidbody->OnSleepEnded.Add(this, &SoundEmitter::WakeUp);
    Level::OnLevelInit.Add(this, [this] { Init(false, true); });
    Level::OnLevelReset.Add(this, &SoundEmitter::OnLevelReset);
    Level::OnLevelStart.Add(this, [this] { emitterEnabled = true; });
}

void SoundEmitter::OnDisable() {
    WakeUp();
    // Back in its pool it hears of no contact's end, and must come out again silent.
    contactsCount = 0;
    soundRollVolume = 0.0f;
    if (sourceRoll) sourceRoll->volume = 0.0f;
}

void SoundEmitter::OnFixedUpdate() {
    if (!needsToTrackVelocity || !rigidbody) return;
    if (rigidbody->IsKinematic()) {
        // Contacts that begin while the body is kinematic are not counted, so an old count would
        // be wrong once it turns dynamic.
        contactsCount = 0;
        UpdateHover();
    } else {
        CheckKnock();
    }
    UpdateRoll();
    // Stored last, so that CheckKnock above still sees the previous step's spin.
    prevVelocity = rigidbody->GetVelocity();
    prevAngularVelocity = rigidbody->GetAngularVelocity();
}

void SoundEmitter::OnUpdate() {
    if (sourceRoll) {
        // A frame of 0.02 seconds closes a fifth of the gap: from 0 towards 0.5 gives 0.1, then
        // 0.18. When disabled, the loop is cut at once instead of fading.
        sourceRoll->volume = emitterEnabled
                                 ? Math::Lerp(sourceRoll->volume, soundRollVolume, volumeRate * Time::Delta())
                                 : 0.0f;
        sourceRoll->pitch = Math::Lerp(sourceRoll->pitch, soundRollPitch, pitchRate * Time::Delta());
    }
    if (MayRest()) Rest();
}

// A sleeping body has no velocity and hears of no contact, so nothing would change but the fading of a
// loop that is heard no more.
bool SoundEmitter::MayRest() const {
    const bool isStill = !needsToTrackVelocity || !rigidbody || rigidbody->IsSleeping();
    return isStill && (!sourceRoll || (soundRollVolume == 0.0f && sourceRoll->volume <= silentVolume));
}

void SoundEmitter::Rest() {
    SetResting(true);
    restingSince = Time::Now();
    // As the steps would have stored them: a sleeping body has none.
    if (rigidbody) {
        prevVelocity = rigidbody->GetVelocity();
        prevAngularVelocity = rigidbody->GetAngularVelocity();
    }
    if (sourceRoll) sourceRoll->Pause();
}

void SoundEmitter::WakeUp() {
    // restingSince has meaning only while resting; without this test a repeated call would fade
    // the loop again for the same time.
    if (!IsResting()) return;
    SetResting(false);
    if (!sourceRoll) return;
    // What the frames' fading would have made of them meanwhile.
    const auto seconds = static_cast<float>(Time::Now() - restingSince);
    // The target was zero when the rest began, so the volume just decays: after 0.1 seconds about
    // 37% is left. The pitch keeps 37% of its gap after one second: 1.0 heading for 0.8 becomes
    // about 0.87.
    sourceRoll->volume *= std::exp(-volumeRate * seconds);
    sourceRoll->pitch = Math::Lerp(soundRollPitch, sourceRoll->pitch, std::exp(-pitchRate * seconds));
    sourceRoll->UnPause();
}

void SoundEmitter::OnCollisionBegin(const Collision&) {
    if (!rigidbody || rigidbody->IsKinematic()) return;
    ++contactsCount;
    CheckImpact();
}

void SoundEmitter::OnCollisionEnd(const Collision&) {
    // An end can arrive for a contact that was not counted, or whose count was cleared, so the
    // floor keeps the count from going negative.
    contactsCount = std::max(contactsCount - 1, 0);
}

void SoundEmitter::OnLevelReset() {
    emitterEnabled = false;
    firstCollision = firstAngularCollision = ignoreFirstCollision;
}

void SoundEmitter::SetUpCollisionSource(const Sounds& sounds, const Group& group) {
    emitterSoundsHolder = sounds;
    SetUpSource(sourceCollision, group, collisionReach);
}

void SoundEmitter::SetUpLoopSource(const Sounds& sounds, const Group& group,
                                   std::shared_ptr<AudioClip> clip) {
    emitterSoundsHolder = sounds;
    SetUpSource(sourceRoll, group, loopReach);
    sourceRoll->loop = true;
    sourceRoll->volume = 0.0f;
    sourceRoll->SetClip(std::move(clip));
    sourceRoll->Play();
}

void SoundEmitter::SetUpSource(Ref<AudioSource>& source, const Group& group, float maxDistance) {
    // A resting emitter has to wake to drive a new loop. Woken before the source is added, it does
    // not apply the catch-up fading to a fresh one.
    WakeUp();
    if (!source) source = GetGameObject().AddComponent<AudioSource>();
    source->outputGroup = group;
    source->spatialBlend = 1.0f;
    source->maxDistance = maxDistance;
}

void SoundEmitter::UpdateHover() {
    if (!playHover) return;
    const float speed = Math::Length(rigidbody->GetVelocity());
    // At a loop volume of 0.5, speed 1 gives 0.5, and from about 1.41 upwards the result is held
    // at 1.
    soundRollVolume = Math::Clamp01(speed * speed * emitterSoundsHolder->PlatformLoopVolume);
    soundRollPitch = Math::Lerp(restingPitch, 1.0f, speed / 5.0f);
}

void SoundEmitter::UpdateRoll() {
    if (!playRoll) return;
    soundRollVolume = 0.0f;
    if (contactsCount == 0) return;
    const float speed = Math::Length(rigidbody->GetVelocity());
    // Speed 4 at a rolling volume of 0.5 gives 16 / 40 * 0.5 = 0.2, with pitch 0.8 + 0.2 * 0.4 =
    // 0.88. Without contact the target is zero and the pitch stays as it was.
    soundRollVolume = Math::Clamp01(speed * speed / 40.0f * emitterSoundsHolder->RollingVolume);
    soundRollPitch = Math::Lerp(restingPitch, 1.0f, speed / 10.0f);
}

void SoundEmitter::CheckKnock() {
    if (!emitterEnabled || !playOnAngularCollision) return;
    const Vec3 change = rigidbody->GetAngularVelocity() - prevAngularVelocity;
    // Both sides are squared: the threshold of 4 asks for a change greater than 2.
    if (Math::SqrLength(change) <= angularCollisionThreshold) return;
    PlayHit(soundAngularCollision,
            Math::Length(change) * emitterSoundsHolder->AngularCollisionSpeedToVolumeFactor,
            emitterSoundsHolder->AngularCollisionVolume, firstAngularCollision);
}

void SoundEmitter::CheckImpact() {
    if (!emitterEnabled || !playOnCollision) return;
    const float change = Math::Distance(rigidbody->GetVelocity(), prevVelocity);
    if (change <= collisionThreshold) return;
    PlayHit(soundCollision, change * emitterSoundsHolder->CollisionSpeedToVolumeFactor,
            emitterSoundsHolder->CollisionVolume, firstCollision);
}

void SoundEmitter::PlayHit(const std::shared_ptr<AudioClip>& clip, float strength, float volume,
                           bool& isFirst) {
    // A change of 10 at factor 0.02 is strength 0.2; mass 6 doubles it to 0.4, and volume 0.5
    // makes the scale 0.2.
    const float scale = Math::Clamp01(strength * mass / referenceMass) * volume;
    // Tested before the first-hit flag, so a hit drowned by a louder one does not use up the skip.
    if (sourceCollision->IsPlaying() && scale <= currentCollisionVolume) return;
    if (std::exchange(isFirst, false)) return;
    currentCollisionVolume = scale;
    sourceCollision->PlayOneShot(clip, scale);
}

}  // namespace Brimo
