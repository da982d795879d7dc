#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/tween/ResponseCurve.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

/// The sounds of one sphere model.
class SphereSoundsHolder : public Asset {
public:
    std::shared_ptr<AudioClip> RollingLoop;
    float RollingVolume = 0.5f;

    std::shared_ptr<AudioClip> EngineLoop;
    float EngineVolume = 0.5f;
    float EngineBasePitch = 0.6f;
    float EnginePitchAmmount = 0.6f;  ///< Added at top speed.

    std::shared_ptr<AudioClip> AccelerateLoop;
    float AccelerateVolume = 0.5f;
    float AcceleratePitchMultiplier = 1.0f;

    /// These two read the speed as a share of the top speed.
    ResponseCurve VelocityToPitch;
    ResponseCurve VelocityToVolume;
    /// Reads the change of speed in 1/60 s.
    ResponseCurve AccelerationToAccelerationVolume;

    std::shared_ptr<AudioClip> GroundCollision;
    float MaxCollisionVolume = 0.5f;
    float CollisionPitch = 1.0f;

    std::shared_ptr<AudioClip> Jump;
    float LandingVolume = 0.5f;
    std::shared_ptr<AudioClip> LandShort1;
    std::shared_ptr<AudioClip> LandShort2;  ///< Follows the other two, like a small bounce.
    std::shared_ptr<AudioClip> LandLong;

    static std::string PathOf(DuravOdadidModels model) {
        return "Prefabs/_Sound/SphereSounds_" + EnumName(model);
    }
};

}  // namespace Brimo
