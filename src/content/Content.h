#pragma once

namespace Brimo {

/// Tells the engine how to make every template and asset of the game, and which classes bundles may hold.
/// Nothing is made until it is asked for. Call it once for each `Engine`.
void RegisterContent();

}  // namespace Brimo
