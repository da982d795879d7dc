/*
 * Turns a backbone into a block of terrain. A refresh samples the backbone into nodes, builds a
 * renderer mesh and a collider mesh from the same generator setup, and keeps the nodes. Queries
 * for surface points, widths and the center line then read those nodes instead of a mesh. The
 * nodes lie on the backbone, which need not run along the middle of the strip, so the queries for
 * positions go through CenterOf first.
 */
#include "level/items/LevelTerrain.h"

#include "engine/render/MeshRenderer.h"
#include "geometry/RampTerrain.h"
#include "geometry/mesh/ShapeFactory2D.h"

namespace Brimo {
namespace {

/// Beyond these the backbone's fixed number of samples no longer resolves a piece.
constexpr float finestRezolution = 0.05f;
constexpr float longestBackbone = 400.0f;

}  // namespace

// A piece without a ground word whose name starts with "error" keeps that name, so a refresh does
// not wipe the mark. Slippery and temporary pieces are renamed regardless.
void LevelTerrain::UpdateName() {
    const bool isFlagged = GroundName().empty() && GetName().starts_with("error");
    if (!isFlagged) LevelTerrainPiece::UpdateName();
}

// With a ground word the base class builds the name, for example "TerrainSlippery"; otherwise the
// appearance takes the place of that word.
std::string LevelTerrain::PreparedName() const {
    return GroundName().empty() ? "Terrain " + EnumName(appearance) : LevelTerrainPiece::PreparedName();
}

// The ramp appearance outranks the ground: a slippery ramp gets the ramp's render materials, while
// its physics material still follows the ground word.
std::string LevelTerrain::MaterialsPath() const {
    return appearance == Appearance::Ramp ? "Materials/TerrainRamp" : LevelTerrainPiece::MaterialsPath();
}

void LevelTerrain::PrepareForGame() {
    // Has to come before the base call, which hands the level object over.
    if (appearance == Appearance::Ramp)
        LevelObject()->AddComponent<RampTerrain>().renderer = LevelObject()->GetComponent<MeshRenderer>();
    LevelTerrainPiece::PrepareForGame();
}

void LevelTerrain::RefreshShape() {
    // Written on each refresh, so the warning clears once the backbone is valid again. The early
    // return comes before any change to the nodes or meshes, which therefore keep describing the
    // same last valid shape.
    editorWarningInvalidBackbone = !backbone.IsValid();
    if (editorWarningInvalidBackbone) {
        Log::Warning("TerrainBlock->RefreshShape:  Canceled! Backbone not valid for '{}'", GetName());
        return;
    }
    // These copies come before the base call because that generates the collider mesh from them.
    // The nodes are sampled at the same length resolution, so queries and collider agree on the
    // cross-sections.
    colliderTriangulation = meshTriangulation;
    colliderLengthRezolution = meshLengthRezolution;
    colliderWidthRezolution = meshWidthRezolution;
    colliderNodes = backbone.GetNodes(meshLengthRezolution);
    LevelTerrainPiece::RefreshShape();
}

GeneratorTerrain LevelTerrain::CreateGenerator(float lengthRezolution, float widthRezolution,
                                               Triangulation triangulation) const {
    GeneratorTerrain generator;
    generator.lengthRezolution = lengthRezolution;
    generator.widthRezolution = widthRezolution;
    generator.triangulation = triangulation;
    generator.backboneAlign = backboneHAlign;
    // The bottom flags are shared because they also decide whether an end gets a lid, which the
    // collider needs as well. The margin flags are set for the renderer mesh alone.
    generator.fadeFrontBottom = meshShrinkFrontBottom;
    generator.fadeRearBottom = meshShrinkRearBottom;
    return generator;
}

MeshStats LevelTerrain::GenerateRendererMesh(Mesh& mesh) {
    GeneratorTerrain generator =
        CreateGenerator(meshLengthRezolution, meshWidthRezolution, meshTriangulation);
    generator.fadeFrontMarginLeft = meshShrinkFrontMarginLeft;
    generator.fadeFrontMarginRight = meshShrinkFrontMarginRight;
    generator.fadeRearMarginLeft = meshShrinkRearMarginLeft;
    generator.fadeRearMarginRight = meshShrinkRearMarginRight;
    // False for a piece hung by surface 1, which leads away from its parent against the direction
    // of its backbone.
    generator.stripAdvanceForward = pivotSurfaceIndex != 1;
    // The test also protects ConnectToParent, which reads anchorParent without checking it.
    if (IsConnected()) ConnectToParent(generator);
    // A ramp's arrows stay centred on the ramp.
    if (appearance == Appearance::Ramp) generator.connectDisplacement = 0.0f;
    // The two slices receive the end cross-sections, which pieces hung on this one read through
    // GetSurfaceSlice. The collider mesh is generated without them, so it cannot overwrite them.
    return generator.GenerateMesh(backbone, ShapeFactory2D::GetTerrainMesh(), mesh, slice0, slice1);
}

MeshStats LevelTerrain::GenerateColliderMesh(Mesh& mesh) {
    return CreateGenerator(colliderLengthRezolution, colliderWidthRezolution, colliderTriangulation)
        .GenerateMesh(backbone, ShapeFactory2D::GetTerrainCollider(), mesh);
}

// Samples on demand for a query that arrives before the first valid refresh. Existing nodes are
// returned as they are, even if the backbone has changed since. The functions that read
// colliderNodes.front() rely on a true result.
bool LevelTerrain::AssureNodes() {
    if (colliderNodes.empty()) colliderNodes = backbone.GetNodes(colliderLengthRezolution);
    if (!colliderNodes.empty()) return true;
    Log::Warning(
        "TerrainBlock->GetSurfacePoint: Backbone not valid and no previous valid state found for '{}'. "
        "Returning Zero ... ",
        GetName());
    backbone.SetDirty();
    return false;
}

// The ends take the first and last node and pass a second extent of 0, so each is a line across
// the strip rather than an area. Surface 1 is turned around because its node looks along the
// backbone, as the one at surface 0 does.
OrientedPoint LevelTerrain::GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) {
    if (!AssureNodes()) return OrientedPoint::Zero();
    OrientedPoint pose;
    if (surfaceIndex == 0) {
        const BackboneNode& node = colliderNodes.front();
        pose = GetRectangleSurfacePoint(relativePosition, CenterOf(node), node.width, 0.0f);
    } else if (surfaceIndex == 1) {
        const BackboneNode& node = colliderNodes.back();
        pose = GetRectangleSurfacePoint(relativePosition, TurnedAround(CenterOf(node)), node.width, 0.0f);
    } else if (surfaceIndex == topSurface) {
        pose = GetTopSurfacePoint(relativePosition);
    }
    return InSpace(pose, relativeTo);
}

// The align value acts as a factor on half the width: at width 4, a value of 1 gives x = 2, -1
// gives x = -2 and 0 gives no displacement.
Vec3 LevelTerrain::GetBackboneCenterDisplacement(const BackboneNode& node, HorizontalAlign align) {
    return {0.5f * node.width * static_cast<float>(align), 0.0f, 0.0f};
}

// Undoes the alignment: the displacement is turned from the node's frame into the piece's and
// taken off the position on the backbone.
OrientedPoint LevelTerrain::CenterOf(const BackboneNode& node) const {
    return {node.position - node.rotation * GetBackboneCenterDisplacement(node, backboneHAlign),
            node.rotation};
}

// Finds the first stretch that ends at or after t and interpolates within it, which needs nodes in
// ascending order of t. With nodes at 0, 0.5 and 1, t = 0.75 falls halfway along the second
// stretch. A single node has no stretch and is returned itself. The list must not be empty.
BackboneNode LevelTerrain::NodeAt(float t) const {
    t = Math::Clamp01(t);
    for (std::size_t i = 0; i + 1 < colliderNodes.size(); ++i) {
        const BackboneNode& from = colliderNodes[i];
        const BackboneNode& to = colliderNodes[i + 1];
        if (t <= to.t) return BackboneNode::Lerp(from, to, Math::InverseLerp(from.t, to.t, t));
    }
    return colliderNodes.front();
}

OrientedPoint LevelTerrain::GetTopSurfacePoint(Vec2 relativePosition) const {
    const BackboneNode node = NodeAt(relativePosition.y);
    // Only v is clamped, in NodeAt. A u of 0.5 is the middle and 1 the right edge, while 1.25 lies
    // a quarter of the width beyond that edge.
    const Vec3 across{(relativePosition.x - 0.5f) * node.width, 0.0f, 0.0f};
    return {CenterOf(node).TransformPoint(across), node.rotation * Math::Euler(90.0f, 0.0f, 0.0f)};
}

float LevelTerrain::GetWidthAt(int surfaceIndex, Vec2 relativePosition) {
    if (!AssureNodes()) return 0.0f;
    // For the ends the index doubles as the backbone parameter: surface 0 is t = 0 and surface 1
    // is t = 1.
    return NodeAt(surfaceIndex == topSurface ? relativePosition.y : static_cast<float>(surfaceIndex)).width;
}

// Reads the stored nodes without sampling any, so the line is empty when there are none.
std::vector<TrackPoint> LevelTerrain::CenterLine() {
    std::vector<TrackPoint> line;
    for (const BackboneNode& node : colliderNodes) {
        const OrientedPoint center = TransformOrientedPoint(CenterOf(node));
        line.push_back({center.position, center.Up(), node.width});
    }
    return line;
}

void LevelTerrain::CheckSettings() {
    // Taking the smaller of the two makes one test cover both: 1.0 and 0.04 fail because of the
    // 0.04.
    Require(std::min(meshLengthRezolution, meshWidthRezolution) >= finestRezolution,
            fmt::format("a resolution must be at least {}", finestRezolution));
    if (const std::optional<std::string> unshown = backbone.UnshownWave(meshLengthRezolution))
        Require(false, "backbone: " + *unshown + "; give fewer periods or a finer meshLengthRezolution");
    Require(backbone.IsValid(),
            "the backbone is not valid: it has no length, or an unpaired arc or circle wave");
    Require(backbone.Length() <= longestBackbone,
            fmt::format("the backbone is longer than {}; split the piece", longestBackbone));
    const auto nodes = backbone.GetNodes(meshLengthRezolution);
    // The width can vary along the backbone, so each sampled cross-section is tested and not just
    // the two ends.
    Require(std::ranges::all_of(nodes, [](const BackboneNode& node) { return node.width > 0.0f; }),
            "the width must stay above 0");
}

// The collider's resolutions and triangulation are left out because each valid refresh overwrites
// them with the mesh's.
void LevelTerrain::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("appearance", appearance);
    fields("backbone", backbone);
    fields("backboneHAlign", backboneHAlign);
    fields("backboneVAlign", backboneVAlign);
    fields("meshLengthRezolution", meshLengthRezolution);
    fields("meshWidthRezolution", meshWidthRezolution);
    fields("meshTriangulation", meshTriangulation);
    fields("meshShrinkFrontMarginLeft", meshShrinkFrontMarginLeft);
    fields("meshShrinkFrontMarginRight", meshShrinkFrontMarginRight);
    fields("meshShrinkFrontBottom", meshShrinkFrontBottom);
    fields("meshShrinkRearMarginLeft", meshShrinkRearMarginLeft);
    fields("meshShrinkRearMarginRight", meshShrinkRearMarginRight);
    fields("meshShrinkRearBottom", meshShrinkRearBottom);
}

}  // namespace Brimo
