#pragma once

namespace Brimo {

/// Pick-ups, platforms, belts, portals and loose objects: their item templates, what they spawn, their
/// materials, and the components that bundles may hold.
void RegisterObstacleContent();

}  // namespace Brimo
