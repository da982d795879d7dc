#pragma once

namespace Brimo {

/// The interface sounds that the developer's menu offers to try.
void RegisterDevContent();

/// Adds the developer's tools to the game's scene.
void AddDevTools();

}  // namespace Brimo
