#pragma once

#include <span>

#include "geometry/Backbone.h"
#include "geometry/LevelEditorConfig.h"
#include "geometry/generators/GeneratorCommon.h"

namespace Brimo {

/// Where the backbone runs across the cross-section.
enum class HorizontalAlign { Left = -1, Center, Right };

/// Makes a block of track by sweeping a cross-section along a backbone. Its rear end is at t = 0.
class GeneratorTerrain : public TextureConnection {
public:
    float widthRezolution = LevelEditorConfig::widthRezolution;
    float lengthRezolution = LevelEditorConfig::lengthRezolution;
    Triangulation triangulation = Triangulation::None;
    HorizontalAlign backboneAlign = HorizontalAlign::Center;

    // A faded margin narrows to nothing. A faded bottom lifts the keel flush and closes the end with a lid.
    bool fadeFrontMarginLeft = false;
    bool fadeFrontMarginRight = false;
    bool fadeFrontBottom = false;
    bool fadeRearMarginLeft = false;
    bool fadeRearMarginRight = false;
    bool fadeRearBottom = false;

    void ResetSettings() { *this = {}; }
    /// Also gives the cross-sections at the rear and the front. Throws `DataError` for an invalid backbone
    /// or a resolution that is not positive, and then leaves `mesh` as it was.
    MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, Mesh& mesh, Slice3D& slice0,
                           Slice3D& slice1) const;
    MeshStats GenerateMesh(Backbone& backbone, const Slice2D& shape, Mesh& mesh) const;

    /// Evenly spaced points from one position to the other, both included.
    static std::vector<Vec3> Split(Vec3 from, Vec3 to, int segments);

private:
    using Nodes = std::span<const BackboneNode>;
    enum class End { Rear, Front };

    void Extrude(const Slice2D& shape, Nodes nodes, EditableMesh& editMesh, Slice3D& slice0,
                 Slice3D& slice1) const;
    Strip GenerateStrip(const Edge2D& edge2D, Nodes nodes) const;
    Edge2D ApplyFade(const Edge2D& source, const BackboneNode& node) const;
    Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& node) const;
    Vec3 TransformPoint2D(const Point2D& point2D, const BackboneNode& node) const;
    void CreateLid(End end, const BackboneNode& node, const Slice3D& slice, EditableMesh& editMesh) const;
};

}  // namespace Brimo
