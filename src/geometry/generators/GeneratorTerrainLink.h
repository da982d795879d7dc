#pragma once

#include "geometry/LevelEditorConfig.h"
#include "geometry/generators/Rim.h"

namespace Brimo {

/// Makes the piece between a wide track (z = 0) and a narrow one (z = 2 `cornerRadius`). The widths should
/// differ by at least four radii.
struct GeneratorTerrainLink : TextureConnection {
    float widthIn = 8.0f;
    float widthOut = 5.0f;
    float cornerRadius = LevelEditorConfig::terrainCornerRadius;
    float cornerRezolution = 3.0f;  ///< Steps in a quarter circle.

    void ResetSettings() { *this = {}; }
    /// The slices become the cross-sections at the wide and the narrow joint; empty for a collider. Throws
    /// `DataError` for a resolution out of range.
    MeshStats GenerateMesh(bool isCollider, Mesh& mesh, Slice3D& slice0, Slice3D& slice1) const {
        const Rim rim = Rim::OfLink(widthIn, widthOut, cornerRadius, cornerRezolution);
        slice0 = slice1 = {};
        return isCollider ? rim.GenerateCollider(mesh) : rim.GenerateRenderer(*this, mesh, slice0, slice1);
    }
};

}  // namespace Brimo
