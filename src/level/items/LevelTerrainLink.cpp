/*
 * Generates the meshes of a piece that narrows from one width to another through quarter circles,
 * and checks that the corners fit between the two widths.
 */
#include "level/items/LevelTerrainLink.h"

namespace Brimo {
namespace {

/// Lets widths that are just enough on paper pass as floats.
constexpr float roundingSlack = 1e-4f;

}  // namespace

GeneratorTerrainLink LevelTerrainLink::CreateGenerator(int cornerRezolution) const {
    GeneratorTerrainLink generator;
    generator.widthIn = widthIn;
    generator.widthOut = widthOut;
    generator.cornerRadius = cornerRadius;
    generator.cornerRezolution = static_cast<float>(cornerRezolution);
    return generator;
}

MeshStats LevelTerrainLink::GenerateRendererMesh(Mesh& mesh) {
    GeneratorTerrainLink generator = CreateGenerator(meshCornerRezolution);
    generator.stripAdvanceForward = pivotSurfaceIndex != 1;
    // Having a parent is enough here; neither its type nor a flush fit is tested.
    if (anchorParent) ConnectToParent(generator);
    return generator.GenerateMesh(false, mesh, slice0, slice1);
}

MeshStats LevelTerrainLink::GenerateColliderMesh(Mesh& mesh) {
    // The collider's cross-sections are dropped, so slice0 and slice1 keep describing the renderer
    // mesh.
    Slice3D unusedStart;
    Slice3D unusedEnd;
    return CreateGenerator(colliderCornerRezolution).GenerateMesh(true, mesh, unusedStart, unusedEnd);
}

void LevelTerrainLink::CheckSettings() {
    LevelTerrainCorners::CheckSettings();
    Require(widthOut > 0.0f, "widthOut must be above 0");
    // Each side steps in by two radii, one for each of its two quarter circles. At radius 1,
    // widths of 5 and 1 differ by exactly 4 and pass; the slack absorbs rounding in such cases.
    Require(widthIn - widthOut >= 4.0f * cornerRadius - roundingSlack,
            "widthIn must exceed widthOut by at least four times cornerRadius");
}

void LevelTerrainLink::DescribeSettings(Fields& fields) {
    LevelTerrainCorners::DescribeSettings(fields);
    fields("widthIn", widthIn);
    fields("widthOut", widthOut);
}

}  // namespace Brimo
