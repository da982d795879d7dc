#pragma once

namespace Brimo {

/// The holders under "Prefabs/_Sound/", their clips under "Sounds/" and the mixer's snapshots under
/// "Sounds/Snapshots/".
void RegisterSoundContent();

}  // namespace Brimo
