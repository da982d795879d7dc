#pragma once

#include <cstdint>

#include "economy/DuravOdadidData.h"
#include "engine/scene/GameObject.h"
#include "sound/SoundTestData.h"

namespace Brimo {

class AudioSource;
class BrimoTarget;
class CameraOperator;
class SoundConfigurationHolder;
class SphereSoundsHolder;

/// The voice of the player's sphere: loops that follow its speed, landings and impacts, and the sagging of
/// the music in a long fall. It carries its object, and so the listener, along with the sphere.
class SphereSoundController : public Component {
public:
    void ConfigureSphereSoundSources(const SoundConfigurationHolder& configuration);
    void SetBrimoTarget(Ref<BrimoTarget> target);
    /// Units a second.
    void setTopSpeed(float topSpeed) { sphereTopSpeed = topSpeed; }
    void SetMusicLoopSource(Ref<AudioSource> source);

    /// Takes on a set of sounds and starts the engine. It may be done in mid-run.
    void LoadSphereSounds(const std::optional<DuravOdadidData>& sphere);
    void LoadSphereSounds(DuravOdadidModels model);
    void LoadSphereSounds(std::shared_ptr<SphereSoundsHolder> holder);

    void SphereStartEngine();
    void SphereStopEngine();
    /// While it runs, the loops follow the sphere.
    void SphereStartRunning();
    void SphereStopRunning();
    /// Unmuting leaves it running, whether or not it was before.
    void MuteSphereSounds(bool mute);
    void HandleSphereCollision(const Collision& collision, float intensity);

    /// Counts this frame in the air.
    void Jump();
    /// Touches down, if it was in the air.
    void Land();
    void AccelerationHandleJump() { landingAccelerationVolumeBoost = 0.0f; }
    void AccelerationHandleLand() { landingAccelerationVolumeBoost = 1.0f; }
    void AccelerationHandleStop();

private:
    void OnLateUpdate() override;

    void MeasureMotion();
    float MeasureSpeedChange();
    void MoveListener();
    void UpdateOnGround();
    void UpdateAscending();
    void UpdateDescending();
    void FollowSpeedWithEngine();
    void EaseAccelerationPitch(float speedShare);
    void UpdateAccelerationVolume();
    void PlayLandingSounds();

    /// Frames at the tuned rate in the air before the music's pitch begins to sag.
    static constexpr float musicPitchDownDelay = 100.0f;
    static constexpr float minCollisionIntensity = 0.01f;

    Ref<AudioSource> rollingLoopSource;
    Ref<AudioSource> engineLoopSource;
    Ref<AudioSource> accelerateLoopSource;
    Ref<AudioSource> jumpSource;
    Ref<AudioSource> groundCollisionSource;
    Ref<AudioSource> landingSource1;
    Ref<AudioSource> landingSource2;
    Ref<AudioSource> landingSource3;
    Ref<AudioSource> trampolineSource;
    Ref<AudioSource> musicLoopSource;

    std::optional<DuravOdadidData> currentSphere;
    DuravOdadidModels currentSphereModel = DuravOdadidModels::none;
    Ref<BrimoTarget> brimoTarget;
    Ref<CameraOperator> cameraOperator;
    std::shared_ptr<SphereSoundsHolder> currentSphereSoundsHolder;
    float sphereTopSpeed = 0.0f;
    SoundTestData soundTestData;

    // What muting took away.
    float engineLoopSourceVolume = 0.0f;
    float rollingLoopSourceVolume = 0.0f;
    float accelerateLoopSourceVolume = 0.0f;
    float musicPitch = 1.0f;

    float velocityMagnitude = 0.0f;
    float lastVelocityMagnitude = 0.0f;
    float acceleration = 0.0f;  ///< The change of speed in 1/60 s.
    /// Of the 1/60 s spans of unscaled time, the latest whose end the frames have passed, and the speed
    /// that they saw then.
    std::int64_t speedSpan = 0;
    float speedAtSpanEnd = 0.0f;
    float speedChangeOverSpan = 0.0f;
    float fixedDeltaTime = 0.0f;          ///< This frame's unscaled seconds.
    float frames = 1.0f;                  ///< The same, in frames at the tuned rate.
    float currentVelocityPercent = 0.0f;  ///< 1 at top speed, and more beyond it.
    float squaredVelocityClamped = 0.0f;
    bool isRunning = false;
    float framesSinceJump = 0.0f;  ///< In frames at the tuned rate.
    bool isInAir = false;
    float landingAccelerationVolumeBoost = 0.0f;  ///< 1 on landing, dying away.
};

}  // namespace Brimo
