/*
 * Generates the meshes of a rounded cap, which can take over a parent's texture at surface 0.
 */
#include "level/items/LevelTerrainEdge.h"

namespace Brimo {

GeneratorTerrainEdge LevelTerrainEdge::CreateGenerator(int cornerRezolution) const {
    GeneratorTerrainEdge generator;
    generator.width = width;
    generator.cornerRadius = cornerRadius;
    generator.cornerRezolution = static_cast<float>(cornerRezolution);
    return generator;
}

MeshStats LevelTerrainEdge::GenerateRendererMesh(Mesh& mesh) {
    GeneratorTerrainEdge generator = CreateGenerator(meshCornerRezolution);
    // A terrain parent is enough here, flush or not, and the test ensures that anchorParent is set
    // for ConnectToParent.
    if (HasTerrainParent()) ConnectToParent(generator);
    // Only slice0 is passed, so slice1 stays without edges and GetSurfaceSlice(1) gives null.
    return generator.GenerateMesh(false, mesh, slice0);
}

MeshStats LevelTerrainEdge::GenerateColliderMesh(Mesh& mesh) {
    Slice3D unused;
    return CreateGenerator(colliderCornerRezolution).GenerateMesh(true, mesh, unused);
}

void LevelTerrainEdge::CheckSettings() {
    LevelTerrainCorners::CheckSettings();
    // Two quarter circles have to fit side by side: a radius of 1 needs a width of 2.
    Require(width >= 2.0f * cornerRadius, "width must be at least twice cornerRadius");
}

void LevelTerrainEdge::DescribeSettings(Fields& fields) {
    LevelTerrainCorners::DescribeSettings(fields);
    fields("width", width);
}

}  // namespace Brimo
