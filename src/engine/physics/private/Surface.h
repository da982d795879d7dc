#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Brimo {

class Mesh;

using Triangle = std::array<Vec3, 3>;

/// The triangles to collide with, for a mesh stretched by `linear`.
///
/// Where a track banks, each quad is twisted, and its two triangles slope opposite ways: a washboard to a
/// fast sphere. Such quads are cut into strips narrow enough to be all but flat.
std::vector<Triangle> CollisionSurface(const Mesh& mesh, const glm::mat3& linear);

}  // namespace Brimo
