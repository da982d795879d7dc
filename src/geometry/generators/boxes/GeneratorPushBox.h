#pragma once

#include "engine/core/Math.h"
#include "geometry/mesh/MeshStats.h"

namespace Brimo {

class Mesh;

/// Makes a bevelled crate round the origin. Submesh 1 holds the six panels, submesh 0 the rest.
struct GeneratorPushBox {
    Vec3 size{1.0f};
    float edgeSize = 0.1f;    ///< The bevel.
    float cornerSize = 0.2f;  ///< The width of the frame round the panels.

    /// Throws `DataError` for sizes that would turn a piece inside out.
    MeshStats GenerateMesh(Mesh& mesh) const;
};

}  // namespace Brimo
