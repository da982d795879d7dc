#pragma once

#include "app/Options.h"

namespace Brimo {

/// Runs the game in its window until it quits. Throws, with one line for the player, when it cannot start.
void Play(const Options& options);

}  // namespace Brimo
