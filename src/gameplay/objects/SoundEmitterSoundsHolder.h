/*
 * Holds the clips and volume settings from which a SoundEmitter plays its sounds, and builds the
 * asset path for a type.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/objects/SoundEmitter.h"

namespace Brimo {

/// The sounds of one type of emitter.
class SoundEmitterSoundsHolder : public Asset {
public:
    std::shared_ptr<AudioClip> CollisionClip;
    float CollisionVolume = 0.5f;
    // A velocity change of 10 gives strength 0.2 at that mass, before CollisionVolume is applied.
    float CollisionSpeedToVolumeFactor = 0.02f;  ///< For a body of mass 3.

    std::shared_ptr<AudioClip> AngularCollisionClip;
    float AngularCollisionVolume = 0.5f;
    float AngularCollisionSpeedToVolumeFactor = 0.02f;

    std::shared_ptr<AudioClip> RollingLoopClip;
    float RollingVolume = 0.5f;

    std::shared_ptr<AudioClip> PlatformLoopClip;
    float PlatformLoopVolume = 0.5f;

    static std::string PathOf(SoundEmitterType type) {
        return "Prefabs/_Sound/SoundEmitterSoundsHolder_" + EnumName(type);
    }
};

}  // namespace Brimo
