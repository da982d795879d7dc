#pragma once

#include "engine/audio/AudioClip.h"

namespace Brimo {

/// The music of one environment.
class EnvironmentSoundsHolder : public Asset {
public:
    std::shared_ptr<AudioClip> MusicLoop;
    /// Seconds into the loop at which it may start. The last of several is never drawn at random.
    std::vector<float> MusicStartPoints;

    static std::string PathOf(int environmentID) {
        return "Prefabs/_Sound/EnvironmentsSounds_" + std::to_string(environmentID);
    }
};

}  // namespace Brimo
