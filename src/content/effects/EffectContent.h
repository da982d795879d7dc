#pragma once

namespace Brimo {

/// The sparks of a hit and the dust of a landing.
void RegisterEffectContent();

}  // namespace Brimo
