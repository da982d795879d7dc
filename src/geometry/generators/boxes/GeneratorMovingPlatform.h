#pragma once

#include "geometry/generators/boxes/GeneratorPushBox.h"

namespace Brimo {

/// Makes a flat slab with cut corners and its top at y = 0. Submesh 1 holds the bottom's panel, 2 the
/// top's and 0 the rest.
struct GeneratorMovingPlatform {
    Vec3 size{1.0f};
    float edgeSize = 0.25f;   ///< The cut at each corner.
    float cornerSize = 0.6f;  ///< The width of the frame round the panels.

    void ResetSettings() { *this = {}; }
    /// Throws `DataError` for sizes that would turn a piece inside out.
    MeshStats GenerateMesh(bool isCollider, Mesh& mesh) const;
    void GenerateRenderer(EditableMesh& editMesh) const;
    /// The same pieces; a mesh of one submesh takes them all.
    void GenerateCollider(EditableMesh& editMesh) const { GenerateRenderer(editMesh); }

    // A crate's bevels at this size, which the slab goes without.
    void GenerateFaceEdgeUp_NOUSE(EditableMesh& editMesh, const OrientedPoint& faceCenter,
                                  Vec2 faceSize) const {
        GeneratorPushBox{size, edgeSize}.GenerateFaceEdgeUp(editMesh, faceCenter, faceSize);
    }
    void GenerateFaceEdgeLeft_NOUSE(EditableMesh& editMesh, const OrientedPoint& faceCenter,
                                    Vec2 faceSize) const {
        GeneratorPushBox{size, edgeSize}.GenerateFaceEdgeLeft(editMesh, faceCenter, faceSize);
    }
    void GenerateCorners_NOUSE(EditableMesh& editMesh) const {
        GeneratorPushBox{size, edgeSize}.GenerateCorners(editMesh);
    }
};

}  // namespace Brimo
