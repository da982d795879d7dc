#pragma once

#include "geometry/Backbone.h"
#include "geometry/generators/GeneratorTerrain.h"
#include "level/items/LevelTerrainPiece.h"

namespace Brimo {

enum class VerticalAlign { Bottom = -1, Center, Top };

/// A block of rolling surface that follows a backbone. Besides its two ends it has surface 2, its top: u
/// runs from the left edge to the right, v is the backbone's parameter.
class LevelTerrain : public LevelTerrainPiece {
public:
    enum class Appearance { Normal, Ramp };

    static constexpr int topSurface = 2;

    bool editorShowBackbone = false;
    bool editorWarningInvalidBackbone = false;  ///< The last refresh met an invalid backbone.
    Appearance appearance = Appearance::Normal;
    std::vector<BackboneNode> colliderNodes;  ///< Of the last valid shape; they answer the surface queries.
    Backbone backbone;
    HorizontalAlign backboneHAlign = HorizontalAlign::Center;
    VerticalAlign backboneVAlign = VerticalAlign::Center;  ///< Stored only.
    float meshLengthRezolution = 1.0f;  ///< The longest distance between two cross-sections.
    float meshWidthRezolution = 1.0f;   ///< The widest quad, when triangulated.
    Triangulation meshTriangulation = Triangulation::None;
    // Every refresh copies these three from the mesh's.
    float colliderLengthRezolution = 1.0f;
    float colliderWidthRezolution = 1.0f;
    Triangulation colliderTriangulation = Triangulation::None;
    // The rear is surface 0, the front surface 1. Shrinking the bottom also closes that end with a lid.
    bool meshShrinkFrontMarginLeft = false;
    bool meshShrinkFrontMarginRight = false;
    bool meshShrinkFrontBottom = false;
    bool meshShrinkRearMarginLeft = false;
    bool meshShrinkRearMarginRight = false;
    bool meshShrinkRearBottom = false;

    void PrepareForGame() override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) override;
    int GetSurfacesCount() const override { return 3; }
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;
    std::vector<TrackPoint> CenterLine() override;
    /// An invalid backbone is logged and leaves the last shape.
    void RefreshShape() override;
    float GetWidthAt(int surfaceIndex, Vec2 relativePosition) override;

    /// From the middle of the strip to its backbone, in the node's frame.
    static Vec3 GetBackboneCenterDisplacement(const BackboneNode& node, HorizontalAlign align);

protected:
    std::string PreparedName() const override;
    std::string MaterialsPath() const override;
    void UpdateName() override;

private:
    MeshStats GenerateRendererMesh(Mesh& mesh) override;
    MeshStats GenerateColliderMesh(Mesh& mesh) override;

    /// False, with the reason logged, when there are no nodes and none can be made.
    bool AssureNodes();
    /// A generator with the settings that both meshes share.
    GeneratorTerrain CreateGenerator(float lengthRezolution, float widthRezolution,
                                     Triangulation triangulation) const;
    OrientedPoint CenterOf(const BackboneNode& node) const;
    BackboneNode NodeAt(float t) const;
    OrientedPoint GetTopSurfacePoint(Vec2 relativePosition) const;
};

}  // namespace Brimo
