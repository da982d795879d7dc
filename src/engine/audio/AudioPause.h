#pragma once

/// While this is on, no sound advances. It may be read from any thread.
namespace Brimo::AudioPause {

void Set(bool isOn);
bool IsOn();

/// The background holds the sound too, apart from the game's own pause.
void SetInBackground(bool isInBackground);
/// Whether either of the two holds it.
bool IsHeld();

}  // namespace Brimo::AudioPause
