/*
 * Keeps two independent flags, either of which holds the sound, as atomics because the mixer asks
 * for them on its own thread.
 */
#include "engine/audio/AudioPause.h"

#include <atomic>

#include "engine/core/StaticReset.h"

namespace Brimo::AudioPause {
namespace {

std::atomic<bool> isPaused = false;
std::atomic<bool> isHidden = false;
const StaticReset reset([] { isPaused = isHidden = false; });

}  // namespace

void Set(bool isOn) {
    isPaused = isOn;
}

bool IsOn() {
    return isPaused;
}

void SetInBackground(bool isInBackground) {
    isHidden = isInBackground;
}

bool IsHeld() {
    return isPaused || isHidden;
}

}  // namespace Brimo::AudioPause
