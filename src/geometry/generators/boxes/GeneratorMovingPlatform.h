#pragma once

#include "engine/core/Math.h"
#include "geometry/mesh/MeshStats.h"

namespace Brimo {

class Mesh;

/// Makes a flat slab with cut corners and its top at y = 0. Submesh 1 holds the bottom's panel, 2 the
/// top's and 0 the rest.
struct GeneratorMovingPlatform {
    Vec3 size{1.0f};
    float edgeSize = 0.25f;   ///< The cut at each corner.
    float cornerSize = 0.6f;  ///< The width of the frame round the panels.

    /// Throws `DataError` for sizes that would turn a piece inside out.
    MeshStats GenerateMesh(Mesh& mesh) const;
};

}  // namespace Brimo
