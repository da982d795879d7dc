#pragma once

namespace Brimo {

/// "Prefabs/Game": the gameplay hub with the player's sphere and the camera rig.
void RegisterGameTemplate();

}  // namespace Brimo
