#pragma once

#include "engine/audio/AudioPause.h"
#include "services/KelvorUtils.h"

/// How ads pause and restore all of the game's sound.
namespace Brimo::AudioAdaper {

inline void Pause() {
    AudioPause::Set(true);
}
inline void Reset() {
    AudioPause::Set(false);
}
/// Back to what the publisher's sound switch says.
inline void SetGameSound() {
    AudioPause::Set(KelvorUtils::GetPlayerPrefsIntByKey("Sound_Switch_Flag", 1) != 1);
}

}  // namespace Brimo::AudioAdaper
