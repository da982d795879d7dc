#pragma once

#include "foundation/shell/MainScene.h"

namespace Brimo {

/// Wires the whole game to a fresh `Engine`, as it runs on a desktop: content, scenes and input. Tools and
/// tests that play the real game call this too, then load `mainScene`.
void SetUpGame();

}  // namespace Brimo
