#pragma once

/// While this is on, no sound advances. It may be read from any thread.
namespace Brimo::AudioPause {

void Set(bool isOn);
bool IsOn();

}  // namespace Brimo::AudioPause
