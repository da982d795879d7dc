#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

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
class SoundEmitter : public Component {
public:
    /// Raised by every `Init`.
    static inline Event<SoundEmitter&> SoundEmitterCreated;

    /// Raised by `HandleTrigger` while the emitter is enabled.
    Event<> OnTriggered;
    bool emitterEnabled = false;
    SoundEmitterType type = SoundEmitterType::PushBox;

    /// `ignoreFirst` skips the first impact and the first knock after each reset: those of settling.
    void Init(bool enable, bool ignoreFirst);
    /// Plays the trigger sound, if it has one.
    void HandleTrigger();

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnLevelReset();

    bool ignoreFirstCollision = true;
    bool firstCollision = true;
    bool firstAngularCollision = true;
};

}  // namespace Brimo
