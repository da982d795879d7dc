/*
 * Voices the sphere by steering looping audio sources from its measured speed and air state.
 * ConfigureSphereSoundSources has to come first, since it creates the sources that the other calls
 * use, and the music source must be set before a run starts. Loading a set of sounds starts the
 * engine loop; during a run OnLateUpdate measures the motion, moves the listener and hands over to
 * an update for ground, rise or fall. These updates share the measured values and the air state
 * that Jump and Land keep, and they also bend the music.
 */
#include "sound/SphereSoundController.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Application.h"
#include "foundation/time/FrameRate.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/objects/SoundEmitter.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "sound/SoundConfigurationHolder.h"
#include "sound/SphereSoundsHolder.h"

namespace Brimo {
namespace {

/// Seconds for the sphere and the camera to be put on the start before the listener joins them.
constexpr float listenerDelay = 0.1f;
constexpr float musicRecoverySeconds = 3.0f;
constexpr float fallingMusicVolume = 0.15f;
/// An object with an emitter adds a sound of its own to an impact; any other gets a louder one.
constexpr float silentObjectBoost = 1.2f;
/// Of the way to its goal, the acceleration loop's volume goes this much in each 1/60 s.
constexpr float accelerationVolumeShare = 0.05f;
/// Clocks that add up frames of 1/60 s still differ from their count by rounding; in such frames.
constexpr double clockTolerance = 1e-4;

// Closes a share of the remaining gap, so the change slows near the target: from 0.15 towards 1
// with a share of 0.02 gives 0.15 + 0.85 * 0.02 = 0.167.
void Approach(float& value, float target, float share) {
    value = Math::Lerp(value, target, share);
}

}  // namespace

void SphereSoundController::ConfigureSphereSoundSources(const SoundConfigurationHolder& configuration) {
    const auto add = [this](const std::shared_ptr<AudioMixerGroup>& group) {
        AudioSource& source = GetGameObject().AddComponent<AudioSource>();
        source.outputGroup = group;
        return Ref<AudioSource>(source);
    };
    rollingLoopSource = add(configuration.ballGroup);
    engineLoopSource = add(configuration.engineGroup);
    accelerateLoopSource = add(configuration.revGroup);
    rollingLoopSource->loop = engineLoopSource->loop = accelerateLoopSource->loop = true;
    for (Ref<AudioSource>* source : {&jumpSource, &groundCollisionSource, &trampolineSource, &landingSource1,
                                     &landingSource2, &landingSource3})
        *source = add(configuration.ballGroup);

    currentSphereSoundsHolder = std::make_shared<SphereSoundsHolder>();
    if (Application::IsEditor()) Application::targetFrameRate = 60;
}

void SphereSoundController::SetBrimoTarget(Ref<BrimoTarget> target) {
    brimoTarget = target;
}

void SphereSoundController::SetMusicLoopSource(Ref<AudioSource> source) {
    musicLoopSource = source;
}

void SphereSoundController::LoadSphereSounds(const std::optional<DuravOdadidData>& sphere) {
    currentSphere = sphere;
    if (sphere) LoadSphereSounds(sphere->model());
}

void SphereSoundController::LoadSphereSounds(DuravOdadidModels model) {
    currentSphereModel = model;
    LoadSphereSounds(Resources::Load<SphereSoundsHolder>(SphereSoundsHolder::PathOf(model)));
}

void SphereSoundController::LoadSphereSounds(std::shared_ptr<SphereSoundsHolder> holder) {
    // A null holder keeps the previous set of sounds, and the engine is not started here.
    if (!holder) return;
    currentSphereSoundsHolder = holder;
    rollingLoopSource->SetClip(holder->RollingLoop);
    engineLoopSource->SetClip(holder->EngineLoop);
    accelerateLoopSource->SetClip(holder->AccelerateLoop);
    jumpSource->SetClip(holder->Jump);
    groundCollisionSource->SetClip(holder->GroundCollision);
    landingSource1->SetClip(holder->LandShort1);
    landingSource2->SetClip(holder->LandShort2);
    landingSource3->SetClip(holder->LandLong);
    landingSource1->volume = landingSource2->volume = landingSource3->volume = holder->LandingVolume;

    SphereStartEngine();
    // In mid-run the loops have to be started with their new clips, so the run is begun again,
    // which also puts the music's volume back to 1.
    if (isRunning) SphereStartRunning();
}

void SphereSoundController::SphereStartEngine() {
    if (!cameraOperator) cameraOperator = Scene::FindComponent<CameraOperator>();
    Tween::DelayedCall(this, TweenClock::Scaled, listenerDelay, [this] { MoveListener(); });
    engineLoopSource->Play();
    FollowSpeedWithEngine();
}

void SphereSoundController::SphereStopEngine() {
    engineLoopSource->Stop();
}

void SphereSoundController::SphereStartRunning() {
    soundTestData = {};
    isRunning = true;
    // SphereStopRunning may have left a fade of three seconds under way, which would go on driving
    // the volume that is set here and by the updates.
    musicLoopSource->StopFade();
    musicLoopSource->volume = 1.0f;
    rollingLoopSource->Play();
    accelerateLoopSource->volume = 0.0f;
    accelerateLoopSource->pitch = 0.7f;
    accelerateLoopSource->Play();
}

void SphereSoundController::SphereStopRunning() {
    isRunning = false;
    // The speed must be zero before FollowSpeedWithEngine, which then puts the engine at its
    // volume and pitch for standing still.
    velocityMagnitude = currentVelocityPercent = 0.0f;
    FollowSpeedWithEngine();
    musicLoopSource->pitch = 1.0f;
    musicLoopSource->FadeTo(1.0f, musicRecoverySeconds);
    rollingLoopSource->Stop();
    AccelerationHandleStop();
}

// Muting also clears isRunning, or the next OnLateUpdate would overwrite the zeros. The loops go
// on playing at volume 0, and the music loses only its altered pitch. The saved levels are those
// at the moment of muting, so each mute needs its unmute before the next one.
void SphereSoundController::MuteSphereSounds(bool mute) {
    isRunning = !mute;
    if (mute) {
        engineLoopSourceVolume = std::exchange(engineLoopSource->volume, 0.0f);
        rollingLoopSourceVolume = std::exchange(rollingLoopSource->volume, 0.0f);
        accelerateLoopSourceVolume = std::exchange(accelerateLoopSource->volume, 0.0f);
        musicPitch = std::exchange(musicLoopSource->pitch, 1.0f);
    } else {
        engineLoopSource->volume = engineLoopSourceVolume;
        rollingLoopSource->volume = rollingLoopSourceVolume;
        accelerateLoopSource->volume = accelerateLoopSourceVolume;
        musicLoopSource->pitch = musicPitch;
    }
}

void SphereSoundController::HandleSphereCollision(const Collision& collision, float intensity) {
    // Tested before the boost, so 0.009 stays unheard although 0.009 * 1.2 would pass.
    if (intensity < minCollisionIntensity) return;
    if (!collision.gameObject || !collision.gameObject->GetComponent<SoundEmitter>())
        intensity *= silentObjectBoost;
    // An impact of 0.9 on an object without an emitter becomes 1.08 and is clamped to 1, so the
    // set's maximum volume is never exceeded.
    groundCollisionSource->volume = currentSphereSoundsHolder->MaxCollisionVolume * Math::Clamp01(intensity);
    groundCollisionSource->pitch = currentSphereSoundsHolder->CollisionPitch;
    groundCollisionSource->Play();
}

// The updates call this in each airborne frame. The first call marks the take-off and clears the
// landing boost; later ones add their frame's length, so the count runs through rise and fall
// alike.
void SphereSoundController::Jump() {
    if (std::exchange(isInAir, true))
        framesSinceJump += frames;
    else
        AccelerationHandleJump();
}

void SphereSoundController::Land() {
    if (std::exchange(isInAir, false)) {
        AccelerationHandleLand();
        PlayLandingSounds();
    }
    framesSinceJump = 0;
}

void SphereSoundController::AccelerationHandleStop() {
    accelerateLoopSource->Stop();
}

void SphereSoundController::OnLateUpdate() {
    if (!isRunning || !brimoTarget) return;
    MeasureMotion();
    MoveListener();
    switch (brimoTarget->stateAir) {
        case BrimoTarget::StatesAir::GROUND: return UpdateOnGround();
        case BrimoTarget::StatesAir::AIR_ASCENDING: return UpdateAscending();
        case BrimoTarget::StatesAir::AIR_DESCENDING: return UpdateDescending();
    }
}

void SphereSoundController::MeasureMotion() {
    velocityMagnitude = brimoTarget->relativeVelocityMagnitude;
    currentVelocityPercent = sphereTopSpeed > 0.0f ? velocityMagnitude / sphereTopSpeed : 0.0f;
    squaredVelocityClamped = Math::Clamp01(currentVelocityPercent * currentVelocityPercent);
    fixedDeltaTime = Time::UnscaledDelta();
    frames = FrameRate::UnscaledFrames();
    acceleration = MeasureSpeedChange();
    // Has to follow MeasureSpeedChange, which still needs the speed of the frame before.
    lastVelocityMagnitude = velocityMagnitude;
}

// The speed changes only in physics steps, 50 a second. A frame of 1/60 s or more sees the change since
// the frame before, as it always has. Shorter frames mostly fall between two steps and see no change, and
// now and then see a whole step's in a fraction of 1/60 s, which the volume curve clips; so they hear the
// change over the latest whole 1/60 s of unscaled time, as frames at the tuned rate would have seen it.
float SphereSoundController::MeasureSpeedChange() {
    const double spans = Time::UnscaledNow() * FrameRate::tunedRate;
    // At 120 frames a second spans goes 29.5, 30, 30.5, so a new span begins on every second
    // frame. The tolerance lets 29.99995 count as 30.
    const auto span = static_cast<std::int64_t>(std::floor(spans + clockTolerance));
    if (span != speedSpan) {
        // The latest frame at or before the span's end saw this.
        const bool isAtSpanEnd = spans + clockTolerance - static_cast<double>(span) < 2.0 * clockTolerance;
        const float seen = isAtSpanEnd ? velocityMagnitude : lastVelocityMagnitude;
        // The change is spread over the spans passed, so 6 over 3 spans counts as 2.
        speedChangeOverSpan = FrameRate::PerFrame(std::abs(seen - std::exchange(speedAtSpanEnd, seen)),
                                                  static_cast<float>(span - std::exchange(speedSpan, span)));
    }
    // A frame of 1/30 s has a length of 2, so a change of 0.8 gives 0.4. The span fields are
    // updated above even so, and stay current if frames grow shorter.
    if (frames >= 1.0f - clockTolerance)
        return FrameRate::PerFrame(std::abs(velocityMagnitude - lastVelocityMagnitude), frames);
    return speedChangeOverSpan;
}

void SphereSoundController::MoveListener() {
    if (brimoTarget) GetTransform().SetPosition(brimoTarget->position);
    if (cameraOperator) GetTransform().SetRotation(cameraOperator->GetTransform().GetRotation());
}

void SphereSoundController::UpdateOnGround() {
    // The volume recovers far more slowly than the pitch below: after a long fall the music is
    // back in tune within a fraction of a second, but takes a few seconds to regain its loudness.
    Approach(musicLoopSource->volume, 1.0f, fixedDeltaTime);
    Approach(musicLoopSource->pitch, 1.0f, 11.0f * fixedDeltaTime);
    rollingLoopSource->volume =
        (0.1f + 0.9f * currentVelocityPercent) * currentSphereSoundsHolder->RollingVolume;
    rollingLoopSource->pitch = 0.4f + 0.5f * currentVelocityPercent;
    FollowSpeedWithEngine();
    // Comes before UpdateAccelerationVolume, so that the boost of a landing counts in the same
    // frame.
    Land();
    EaseAccelerationPitch(currentVelocityPercent);
    UpdateAccelerationVolume();
}

// The music's pitch is left alone on the way up, so a sag from an earlier fall waits for the
// ground to be undone.
void SphereSoundController::UpdateAscending() {
    Approach(musicLoopSource->volume, 1.0f, fixedDeltaTime);
    rollingLoopSource->volume = 0.0f;
    FollowSpeedWithEngine();
    Jump();
    EaseAccelerationPitch(currentVelocityPercent);
    UpdateAccelerationVolume();
}

void SphereSoundController::UpdateDescending() {
    const SphereSoundsHolder& sounds = *currentSphereSoundsHolder;
    rollingLoopSource->volume = 0.0f;
    Approach(engineLoopSource->volume, 0.1f * sounds.EngineVolume, 0.5f * fixedDeltaTime);
    Approach(engineLoopSource->pitch, sounds.VelocityToPitch.Evaluate(0.1f), 0.5f * fixedDeltaTime);
    Jump();
    EaseAccelerationPitch(currentVelocityPercent / 3.0f);
    Approach(accelerateLoopSource->volume, 0.0f, fixedDeltaTime / 3.0f);

    // At 60 frames a second the pitch starts to sag after 100 frames in the air, about 1.7 s. The
    // volume heads for 0.15 from the first falling frame, and for 0 after 200 frames, about 3.3 s.
    if (framesSinceJump > musicPitchDownDelay) Approach(musicLoopSource->pitch, 0.0f, 1.5f * fixedDeltaTime);
    Approach(musicLoopSource->volume, framesSinceJump > 2 * musicPitchDownDelay ? 0.0f : fallingMusicVolume,
             fixedDeltaTime);
}

void SphereSoundController::FollowSpeedWithEngine() {
    const SphereSoundsHolder& sounds = *currentSphereSoundsHolder;
    engineLoopSource->volume = sounds.VelocityToVolume.Evaluate(currentVelocityPercent) * sounds.EngineVolume;
    // With the default base and amount of 0.6 each, the pitch is 0.6 at rest, 0.9 at half speed
    // and 1.2 at top speed, and climbs on beyond it.
    engineLoopSource->pitch = currentVelocityPercent * sounds.EnginePitchAmmount + sounds.EngineBasePitch;
}

void SphereSoundController::EaseAccelerationPitch(float speedShare) {
    const SphereSoundsHolder& sounds = *currentSphereSoundsHolder;
    Approach(accelerateLoopSource->pitch,
             sounds.VelocityToPitch.Evaluate(speedShare) * sounds.AcceleratePitchMultiplier, fixedDeltaTime);
}

void SphereSoundController::UpdateAccelerationVolume() {
    const SphereSoundsHolder& sounds = *currentSphereSoundsHolder;
    Approach(landingAccelerationVolumeBoost, 0.0f, fixedDeltaTime / 3.0f);
    // Just after a landing the boost is close to 1 and nearly doubles the change of speed that the
    // curve reads; after three seconds on the ground about 37 percent of the boost is left.
    const float effort = sounds.AccelerationToAccelerationVolume.Evaluate(
        acceleration * (1.0f + landingAccelerationVolumeBoost));
    // The squared speed keeps the loop quiet in slow movement: half speed leaves a quarter of the
    // volume.
    Approach(accelerateLoopSource->volume, effort * sounds.AccelerateVolume * squaredVelocityClamped,
             FrameRate::Share(accelerationVolumeShare, frames));
}

void SphereSoundController::PlayLandingSounds() {
    landingSource1->Play();
    landingSource2->PlayDelayed(Random::Cosmetic().Range(0.1f, 0.3f));
    landingSource3->Play();
}

}  // namespace Brimo
