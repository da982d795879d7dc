#pragma once

#include <string_view>

#include "drive/Playthrough.h"
#include "engine/platform/Input.h"

namespace Brimo {

/// A player's mouse and keys. Each action runs the frames that it takes.
namespace Hands {

void Tap(Playthrough& game, Vec2 point);
/// Waits a moment for the control to come within reach. Throws, with the reason, if it does not.
Vec2 Reach(Playthrough& game, std::string_view path);
void Drag(Playthrough& game, Vec2 from, Vec2 to, double seconds);
void HoldKey(Playthrough& game, KeyCode key, double seconds);
/// As when the window loses the focus and gets it back.
void SetInBackground(bool isInBackground);

}  // namespace Hands

}  // namespace Brimo
