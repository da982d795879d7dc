#pragma once

namespace Brimo::Cheats {

/// A development tool has moved the sphere, so no run goes to the server any more.
inline constinit bool cheatingUsed = false;

}  // namespace Brimo::Cheats
