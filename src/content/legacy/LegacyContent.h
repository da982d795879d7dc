#pragma once

namespace Brimo {

/// Registers the previous version's one level, with its materials.
void RegisterLegacyContent();
/// That version's ball, camera and controls, on that level.
void BuildLegacyScene();

}  // namespace Brimo
