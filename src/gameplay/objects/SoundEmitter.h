#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Rigidbody;
class SoundEmitterSoundsHolder;

enum class SoundEmitterType {
    PushBox,
    MovingPlatform,
    PushBall,
    Trampoline,
    SpawnerBox,
    SpawnerBall,
    SpawnerProjectile
};

/// Gives a level object its sounds. It announces itself, so that the sound controller can hand it those
/// of its type, and is heard only between the level's start and its next reset.
///
/// While its body sleeps and its loop is silent it rests, and so costs nothing in a frame, however many
/// lie about the level; it wakes with the body.
class SoundEmitter : public Component {
public:
    using Sounds = std::shared_ptr<SoundEmitterSoundsHolder>;
    using Group = std::shared_ptr<AudioMixerGroup>;

    /// Raised by every `Init`.
    static inline Event<SoundEmitter&> SoundEmitterCreated;

    bool emitterEnabled = false;
    SoundEmitterType type = SoundEmitterType::PushBox;

    /// `ignoreFirst` skips the first impact and the first knock after each reset: those of settling.
    void Init(bool enable, bool ignoreFirst);
    /// Plays the trigger sound, if it has one.
    void HandleTrigger();

    /// An impact when it hits something.
    void EnableCollisionSound(const Sounds& sounds, const Group& group);
    /// A knock when its spin changes abruptly, as when a box tumbles onto a face.
    void EnableAngularCollisionSound(const Sounds& sounds, const Group& group);
    /// A loop while it moves along something.
    void EnableRollSound(const Sounds& sounds, const Group& group);
    /// A loop while it is moved as a kinematic body.
    void EnableHoverSound(const Sounds& sounds, const Group& group);
    void EnableOnTriggerCollisionSound(const Sounds& sounds, const Group& group);

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Collision&) override;
    void OnCollisionEnd(const Collision&) override;
    void OnLevelReset();
    bool MayRest() const;
    void Rest();
    void WakeUp();

    void SetUpCollisionSource(const Sounds& sounds, const Group& group);
    void SetUpLoopSource(const Sounds& sounds, const Group& group, std::shared_ptr<AudioClip> clip);
    void SetUpSource(Ref<AudioSource>& source, const Group& group, float maxDistance);

    void UpdateHover();
    void UpdateRoll();
    void CheckKnock();
    void CheckImpact();
    /// Plays it unless a louder one still sounds, or it is the first.
    void PlayHit(const std::shared_ptr<AudioClip>& clip, float strength, float volume, bool& isFirst);

    static constexpr float collisionThreshold = 0.1f;
    static constexpr float angularCollisionThreshold = 4.0f;  ///< Of the squared change.

    Sounds emitterSoundsHolder;
    Ref<Rigidbody> rigidbody;
    std::shared_ptr<AudioClip> soundCollision;
    std::shared_ptr<AudioClip> soundAngularCollision;
    bool playOnCollision = false;
    bool playOnTriggerCollision = false;
    bool playOnAngularCollision = false;
    bool playRoll = false;
    bool playHover = false;
    bool needsToTrackVelocity = false;
    float mass = 1.0f;
    float currentCollisionVolume = 0.0f;
    Ref<AudioSource> sourceCollision;
    Ref<AudioSource> sourceRoll;
    float soundRollVolume = 0.0f;  ///< What the loop is heading for.
    float soundRollPitch = 1.0f;
    int contactsCount = 0;
    Vec3 prevVelocity;
    Vec3 prevAngularVelocity;
    bool ignoreFirstCollision = true;
    bool firstCollision = true;
    bool firstAngularCollision = true;
    double restingSince = 0.0;  ///< Game time.
};

}  // namespace Brimo
