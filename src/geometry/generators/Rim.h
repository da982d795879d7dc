#pragma once

#include <optional>

#include "geometry/generators/GeneratorCommon.h"

namespace Brimo {

/// The outline of a flat, symmetrical piece with rounded corners, seen from above. It holds the right
/// side from the joint at z = 0 forwards; the left is its mirror image.
class Rim {
public:
    struct Step {
        Vec3 wall;    ///< On the top's outer edge.
        Vec3 normal;  ///< Outwards.
        float advancementForward = 0.0f;
        float advancementBackwards = 0.0f;

        /// Where the margin meets the top.
        Vec3 Inset() const;
    };

    // Both throw `DataError` for a resolution that gives no steps or absurdly many.

    /// One convex corner, and a front face from there to the centre line.
    static Rim OfEdge(float width, float cornerRadius, float cornerRezolution);
    /// A convex corner, a straight step inwards and a concave corner.
    static Rim OfLink(float widthIn, float widthOut, float cornerRadius, float cornerRezolution);

    const std::vector<Step>& Steps() const { return steps; }

    /// The four submeshes of track, and the first and last edge of each strip.
    MeshStats GenerateRenderer(const TextureConnection& connection, Mesh& mesh, Slice3D& slice0,
                               Slice3D& slice1) const;
    /// The slab, open at its joints.
    MeshStats GenerateCollider(Mesh& mesh) const;

private:
    enum class Corner { Convex, Concave };
    enum class Band { Wall, Margin };

    void AddCorner(Corner corner, Vec3 center, float radius, float rezolution, float straightBefore,
                   float straightAfter);

    Strip GenerateStripBand(const Edge2D& edge2D, Band band, float xSign) const;
    Strip GenerateStripTop(const Edge2D& edge2D) const;
    Strip GenerateStripBottom(const Edge2D& edge2D) const;
    Strip GenerateStripCollider(const Edge2D& edge2D) const;
    void CreateColliderLid(EditableMesh& editMesh) const;

    std::vector<Step> steps;
    /// Where the two sides of an end cap meet. Its advancement is half the width of the front face.
    std::optional<Step> closingStep;
};

}  // namespace Brimo
