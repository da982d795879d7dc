/*
 * Sweeps each edge of a flat cross-section along the nodes of a backbone and exports the result as
 * one mesh. Every node gets its own faded copy of the edge, and the copies form a strip that is
 * textured, recorded in the end slices and added to the mesh. Lids come last, because they take
 * their texture position from the finished slices.
 */
#include "geometry/generators/GeneratorTerrain.h"

#include "engine/core/DataError.h"
#include "geometry/mesh/EditableMesh.h"

namespace Brimo {
namespace {

using LevelEditorConfig::terrainFadeLength;
using LevelEditorConfig::terrainHeight;

// Indices into the edge tagged bottom, which therefore needs at least five points.
constexpr int keelPoints[] = {2, 3, 4};
constexpr float keelHeight = terrainHeight * 0.5f;

}  // namespace

MeshStats GeneratorTerrain::GenerateMesh(Backbone& backbone, const Slice2D& shape, Mesh& mesh,
                                         Slice3D& slice0, Slice3D& slice1) const {
    const bool fadesRear = fadeRearMarginLeft || fadeRearMarginRight || fadeRearBottom;
    const bool fadesFront = fadeFrontMarginLeft || fadeFrontMarginRight || fadeFrontBottom;
    // A fade asks for an extra node one fade length from its end, so that the slope starts there
    // and not at whichever regular node comes next.
    const std::vector<BackboneNode> nodes =
        backbone.GetNodes(lengthRezolution, fadesRear ? terrainFadeLength : Backbone::noExtraNode,
                          fadesFront ? terrainFadeLength : Backbone::noExtraNode);
    if (nodes.empty()) throw DataError("the backbone is not valid");

    EditableMesh editMesh(shape.subMeshCount);
    Extrude(shape, nodes, editMesh, slice0, slice1);
    return editMesh.ExportTo(mesh);
}

MeshStats GeneratorTerrain::GenerateMesh(Backbone& backbone, const Slice2D& shape, Mesh& mesh) const {
    Slice3D rear, front;
    return GenerateMesh(backbone, shape, mesh, rear, front);
}

std::vector<Vec3> GeneratorTerrain::Split(Vec3 from, Vec3 to, int segments) {
    std::vector<Vec3> points{from};
    // From 0 to 9 in 3 segments gives 0, 3, 6 and 9. Fewer than 1 segment still gives both ends.
    for (int i = 1; i < segments; ++i)
        points.push_back(Math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(segments)));
    points.push_back(to);
    return points;
}

void GeneratorTerrain::Extrude(const Slice2D& shape, Nodes nodes, EditableMesh& editMesh, Slice3D& slice0,
                               Slice3D& slice1) const {
    // Slices that the caller reuses must not keep the edges of an earlier run.
    slice0 = slice1 = {};
    const std::vector<Edge2D>& edges = shape.GetEdges();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        Strip strip = GenerateStrip(edges[i], nodes);
        GeneratorCommon::CalculateStripUVs(strip, edges[i], i, *this);
        // Recorded after the UVs are set, since the next piece continues from this v through
        // connectSlice.
        slice0.AddEdge(strip.front());
        slice1.AddEdge(strip.back());
        GeneratorCommon::AddStripToMesh(editMesh, strip, triangulation, widthRezolution);
    }
    if (fadeRearBottom) CreateLid(End::Rear, nodes.front(), slice0, editMesh);
    if (fadeFrontBottom) CreateLid(End::Front, nodes.back(), slice1, editMesh);
}

Strip GeneratorTerrain::GenerateStrip(const Edge2D& edge2D, Nodes nodes) const {
    Strip strip;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Edge3D& edge = strip.emplace_back(GenerateEdge3D(ApplyFade(edge2D, nodes[i]), nodes[i]));
        // Steps lead from the node before, or from the node after when walking backwards. Nodes at
        // 0, 1 and 2.5 give forward steps of 1 and 1.5; the rear node has none.
        if (i > 0) edge.advancementForward = nodes[i].distanceTo0 - nodes[i - 1].distanceTo0;
        if (i + 1 < nodes.size()) edge.advancementBackwards = nodes[i].distanceTo1 - nodes[i + 1].distanceTo1;
    }
    return strip;
}

Edge2D GeneratorTerrain::ApplyFade(const Edge2D& source, const BackboneNode& node) const {
    // The source serves every node, so fading must work on a copy or the factors would pile up
    // from node to node.
    Edge2D edge2D = source.Copy();
    // Each fade gets at most half the piece, so the two never overlap: a length of 1.2 leaves 0.6
    // for each.
    const float fadeLength = std::min(terrainFadeLength, (node.distanceTo0 + node.distanceTo1) * 0.5f);
    const auto strength = [&](bool fades, float distance) {
        return fades && distance < fadeLength ? distance / fadeLength : 1.0f;
    };
    const auto fadeInset = [&](int point, bool rear, bool front) {
        float& inset = edge2D.GetPoint(point).offsetPosition.x;
        // On a very narrow node the two margins meet in the middle instead of crossing.
        inset = Math::Clamp(inset, -node.width * 0.5f, node.width * 0.5f);
        inset *= strength(rear, node.distanceTo0) * strength(front, node.distanceTo1);
    };

    if (edge2D.tag == EdgeTag::top) {
        // The top's points 0 and 2 take the same factors as point 1 of the left margin and point 0
        // of the right one, so the edges stay together as a margin narrows.
        fadeInset(0, fadeRearMarginLeft, fadeFrontMarginLeft);
        fadeInset(2, fadeRearMarginRight, fadeFrontMarginRight);
    } else if (edge2D.tag == EdgeTag::marginLeft) {
        fadeInset(1, fadeRearMarginLeft, fadeFrontMarginLeft);
    } else if (edge2D.tag == EdgeTag::marginRight) {
        fadeInset(0, fadeRearMarginRight, fadeFrontMarginRight);
    } else if (edge2D.tag == EdgeTag::bottom) {
        // At most one term is above 0, because the fades do not overlap, so the lift stays within
        // 0 to 1. At 0.25 from an end with a fade length of 1 it is 0.75, which raises the keel by
        // 0.15.
        const float lift = (1.0f - strength(fadeRearBottom, node.distanceTo0)) +
                           (1.0f - strength(fadeFrontBottom, node.distanceTo1));
        for (const int point : keelPoints) edge2D.GetPoint(point).offsetPosition.y += lift * keelHeight;
    }
    return edge2D;
}

Edge3D GeneratorTerrain::GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& node) const {
    Edge3D edge(edge2D);
    for (const Point2D& point : edge2D.points) {
        const Vec3 position = TransformPoint2D(point, node);
        // Added before the point is stored, so each point holds the length from the edge's start
        // up to itself.
        if (!edge.points.empty()) edge.length += Math::Distance(edge.points.back().position, position);
        edge.AddPoint({.position = position,
                       .normal = node.TransformDirection({point.normal2D, 0.0f}),
                       .fixedUV = point.fixedUV,
                       .lengthwisePosition = edge.length});
    }
    // The virtual centre only serves as a mark to measure from and makes no vertex. Points at 0, 2
    // and 5 with the centre at index 1 leave two, at -2 and 3. Later indices move down by one, so
    // ApplyFade must pick its points before this.
    if (edge2D.virtualCenterIndex >= 0) {
        const float center = edge.GetPoint(edge2D.virtualCenterIndex).lengthwisePosition;
        edge.RemovePoint(edge2D.virtualCenterIndex);
        for (Point3D& point : edge.points) point.centerwisePosition = point.lengthwisePosition - center;
    }
    return edge;
}

Vec3 GeneratorTerrain::TransformPoint2D(const Point2D& point2D, const BackboneNode& node) const {
    // At width 8 a relative x of -1 to 1 spans -4 to 4 when centred and 0 to 8 with Left. The
    // offset is added afterwards and so does not scale with the width.
    const float x = (point2D.relativePosition.x - static_cast<float>(backboneAlign)) * node.width * 0.5f;
    return node.TransformPoint({Vec2(x, point2D.relativePosition.y) + point2D.offsetPosition, 0.0f});
}

void GeneratorTerrain::CreateLid(End end, const BackboneNode& node, const Slice3D& slice,
                                 EditableMesh& editMesh) const {
    // The wall's texture wraps round each corner and runs on to the centre line.
    const Edge3D& wall = slice.GetEdge(0);
    const float facing = end == End::Front ? 1.0f : -1.0f;
    const float direction =
        static_cast<float>(inverseConnect ? -wall.textureDirection : wall.textureDirection);
    const float wallV = wall.GetPoint(0).uv.y;
    // The texture repeats once per terrainHeight: half of a width of 8 is 4, which makes 10
    // repeats. Both halves use the same two v values, so they mirror each other at the centre
    // line.
    const float centerV = wallV + facing * direction * std::abs(node.width) * 0.5f / terrainHeight;

    const auto addCorner = [&](float relativeX, float y, Vec2 uv) {
        // The lid has its own vertices because its normals point along the track, unlike those of
        // the walls.
        return editMesh.AddVertex(TransformPoint2D({{relativeX, 0.0f}, {0.0f, y}}, node),
                                  node.Forward() * facing, uv);
    };
    for (const float side : {-1.0f, 1.0f}) {
        const int wallTop = addCorner(side, 0.0f, {1.0f, wallV});
        const int wallBottom = addCorner(side, -terrainHeight, {0.0f, wallV});
        const int centerTop = addCorner(0.0f, 0.0f, {1.0f, centerV});
        const int centerBottom = addCorner(0.0f, -terrainHeight, {0.0f, centerV});
        // The halves mirror each other and the two ends face opposite ways. Changing either one
        // reverses the winding, so the corner order is swapped to keep the quads facing outwards.
        if (side == facing) {
            editMesh.AddQuad(wallTop, centerTop, centerBottom, wallBottom, 0);
        } else {
            editMesh.AddQuad(wallTop, wallBottom, centerBottom, centerTop, 0);
        }
    }
}

}  // namespace Brimo
