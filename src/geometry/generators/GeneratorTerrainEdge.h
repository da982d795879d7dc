#pragma once

#include "geometry/LevelEditorConfig.h"
#include "geometry/generators/Rim.h"

namespace Brimo {

/// Makes the rounded cap that closes an end of the track. It reaches from the joint at z = 0 to
/// z = `cornerRadius`, which should lie between the margin's width and half of `width`.
struct GeneratorTerrainEdge : TextureConnection {
    float width = 8.0f;
    float cornerRadius = LevelEditorConfig::terrainCornerRadius;
    float cornerRezolution = 3.0f;  ///< Steps in a quarter circle.

    void ResetSettings() { *this = {}; }
    /// `slice0` becomes the cross-section at the joint; empty for a collider. Throws `DataError` for a
    /// resolution out of range.
    MeshStats GenerateMesh(bool isCollider, Mesh& mesh, Slice3D& slice0) const {
        const Rim rim = Rim::OfEdge(width, cornerRadius, cornerRezolution);
        Slice3D front;
        slice0 = {};
        return isCollider ? rim.GenerateCollider(mesh) : rim.GenerateRenderer(*this, mesh, slice0, front);
    }
};

}  // namespace Brimo
