#pragma once

#include "engine/core/Math.h"
#include "geometry/mesh/MeshStats.h"

namespace Brimo {

class EditableMesh;
class Mesh;

/// Makes a seesaw's slab: cut corners, a flat top at y = `middleHeight` / 2 and a keel under its middle.
/// Submesh 1 holds the panels of the top and bottom, submesh 0 the rest.
struct GeneratorBalancePlatform {
    Vec3 size{1.0f};  ///< y is the thickness at the two ends.
    float middleHeight = 1.0f;
    float edgeSize = 0.6f;     ///< The band along each long side, and the corner's cut across the width.
    float cornerSize = 0.25f;  ///< The corner's cut along the length.

    /// All but `middleHeight`.
    void ResetSettings() { *this = {.middleHeight = middleHeight}; }
    /// Throws `DataError` for sizes that would turn a piece inside out.
    MeshStats GenerateMesh(bool isCollider, Mesh& mesh) const;
    void GenerateRenderer(EditableMesh& editMesh) const;
    /// The same pieces; a mesh of one submesh takes them all.
    void GenerateCollider(EditableMesh& editMesh) const { GenerateRenderer(editMesh); }
};

}  // namespace Brimo
