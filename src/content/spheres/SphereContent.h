#pragma once

namespace Brimo {

/// All under "Prefabs/_Spheres/": each model's parts, solid and see-through, the shadow caster and the name
/// tag.
void RegisterSphereContent();

}  // namespace Brimo
