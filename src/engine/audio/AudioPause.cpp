#include "engine/audio/AudioPause.h"

#include <atomic>

#include "engine/core/StaticReset.h"

namespace Brimo::AudioPause {
namespace {

std::atomic<bool> isPaused = false;
const StaticReset reset([] { isPaused = false; });

}  // namespace

void Set(bool isOn) { isPaused = isOn; }

bool IsOn() { return isPaused; }

}  // namespace Brimo::AudioPause
