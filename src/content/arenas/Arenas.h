#pragma once

namespace Brimo {

/// Registers "Environments/Environment_1" to "_5", and their panoramas.
void RegisterArenas();

}  // namespace Brimo
