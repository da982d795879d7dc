#pragma once

#include "engine/core/Math.h"
#include "geometry/mesh/MeshStats.h"

namespace Brimo {

class EditableMesh;
class Mesh;
struct OrientedPoint;

/// Makes a bevelled crate round the origin. Submesh 1 holds the six panels, submesh 0 the rest.
struct GeneratorPushBox {
    Vec3 size{1.0f};
    float edgeSize = 0.1f;    ///< The bevel.
    float cornerSize = 0.2f;  ///< The width of the frame round the panels.

    void ResetSettings() { *this = {}; }
    /// Throws `DataError` for sizes that would turn a piece inside out.
    MeshStats GenerateMesh(Mesh& mesh) const;
    void Generate(EditableMesh& editMesh) const;

    /// The bevels along a face's +y and -x edges. `faceCenter` looks into the box.
    void GenerateFaceEdgeUp(EditableMesh& editMesh, const OrientedPoint& faceCenter, Vec2 faceSize) const;
    void GenerateFaceEdgeLeft(EditableMesh& editMesh, const OrientedPoint& faceCenter, Vec2 faceSize) const;
    /// The eight triangles in which the bevels meet.
    void GenerateCorners(EditableMesh& editMesh) const;
};

}  // namespace Brimo
