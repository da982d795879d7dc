/*
 * Builds an end cap and a width transition as flat slabs traced from one continuous outline.
 * GenerateMesh takes the steps of a Rim, hands them to an OutlineBuilder, sets its anchors and
 * then calls Generate, which adds the surfaces one after another to a single EditableMesh and
 * exports it. Much of this rests on symmetry: outline point k and point Count() - 1 - k are mirror
 * images at the same z.
 */
#include "geometry/generators/OldGenerators.h"

#include <functional>

#include "geometry/LevelEditorConfig.h"
#include "geometry/generators/Rim.h"
#include "geometry/mesh/EditableMesh.h"

namespace Brimo {
namespace {

using LevelEditorConfig::terrainHeight;
using LevelEditorConfig::terrainMargin;

constexpr int topSubmesh = 0, marginSubmesh = 1, sideSubmesh = 2, bottomSubmesh = 3;
constexpr float topRepeatsPerUnit = 0.25f;
constexpr Vec3 toBottom{0.0f, -terrainHeight, 0.0f};

/// Builds a piece from its outline, which runs from the left of the wide joint round to its right.
class OutlineBuilder {
public:
    /// The points on the wide joint, left to right, from which each run of the outline is fanned.
    std::vector<float> anchorXs;
    /// The front is a joint too, which gets neither wall nor margin.
    bool isOpenAtFront = false;

    OutlineBuilder(const Rim& rim, int submeshCount) : editMesh(submeshCount) {
        const Vec3 mirror(-1, 1, 1);
        // The rim lists the right side from the joint forwards. Its mirror image goes in first in
        // that order, then the original in reverse, so the outline is continuous and back() is the
        // right end of the wide joint.
        for (const Rim::Step& step : rim.Steps())
            outline.push_back({step.wall * mirror, step.normal * mirror});
        outline.insert(outline.end(), rim.Steps().rbegin(), rim.Steps().rend());
    }

    MeshStats Generate(Mesh& mesh, bool isCollider) {
        if (isCollider) {
            GeometryForTopCollider();
        } else {
            GeometryForTop();
            GeometryForBand(marginSubmesh);
        }
        GeometryForBand(sideSubmesh);
        GeometryForBottom();
        return editMesh.ExportTo(mesh);
    }

private:
    int Count() const { return static_cast<int>(outline.size()); }

    /// Adds a vertex for each outline point, textured from above with the first at the texture's origin.
    int AddFlatOutline(const std::function<Vec3(const Rim::Step&)>& position, float lastU, float uvScale) {
        const int first = editMesh.NextVertexIndex();
        for (const Rim::Step& step : outline) editMesh.AddVertex(position(step), Dir::up, {});
        const int last = first + Count() - 1;
        editMesh.uvs[last].x = lastU;
        for (int i = first + 1; i < last; ++i)
            editMesh.uvs[i] = editMesh.CalculateUV(editMesh.GetVertex(i), first, last, uvScale);
        return first;
    }

    void GeometryForTop() {
        const int first = AddFlatOutline(
            &Rim::Step::Inset, 2.0f * outline.back().Inset().x * topRepeatsPerUnit, topRepeatsPerUnit);
        const int firstAnchor = editMesh.NextVertexIndex();
        for (const float x : anchorXs) {
            editMesh.AddVertex({x, 0, 0}, Dir::up,
                               editMesh.CalculateUV({x, 0, 0}, first, firstAnchor - 1, topRepeatsPerUnit));
        }
        // The runs must be equally long. A cap at resolution 3 has 8 points and 2 anchors, so
        // points 1 to 3 fan from anchor 0 and point 4 opens the run of anchor 1. anchorXs must be
        // filled by now, as its size is the divisor.
        const int pointsPerRun = Count() / static_cast<int>(anchorXs.size());
        for (int i = 1; i < Count(); ++i) {
            const int anchor = firstAnchor + i / pointsPerRun;
            editMesh.AddTriangle(first + i - 1, first + i, anchor, topSubmesh);
            // Where a new run opens, this second triangle fills the gap between the two anchors.
            if (i % pointsPerRun == 0) editMesh.AddTriangle(first + i - 1, anchor, anchor - 1, topSubmesh);
        }
    }

    /// The margin or the wall: u runs away from the top's outer edge and v along it.
    void GeometryForBand(int submesh) {
        const bool isWall = submesh == sideSubmesh;
        float v = 0.0f;
        Vec3 previousMiddle;
        for (int i = 0; i < Count(); ++i) {
            const Rim::Step& step = outline[i];
            const Vec3 far = isWall ? step.wall + toBottom : step.Inset();
            const Vec3 middle = (step.wall + far) * 0.5f;
            // At half the outline the left side passes to the right. A cap is joined there across
            // its front; with an open front the quad is left out and v carries on from its last
            // value.
            const bool joins = i > 0 && !(isOpenAtFront && i == Count() / 2);
            if (joins) v += Math::Distance(previousMiddle, middle) / (isWall ? terrainHeight : terrainMargin);
            previousMiddle = middle;

            const Vec3 normal = isWall ? step.normal : Dir::up;
            const int outer = editMesh.AddVertex(step.wall, normal, {0.0f, v});
            editMesh.AddVertex(far, normal, {1.0f, v});
            // Two vertices are added per point, so outer - 2 and outer - 1 are the previous pair.
            // The orders differ because `far` lies below the edge on a wall but inside it on a
            // margin, which reverses the winding.
            if (joins && isWall) editMesh.AddQuad(outer - 2, outer - 1, outer + 1, outer, submesh);
            if (joins && !isWall) editMesh.AddQuad(outer - 2, outer, outer + 1, outer - 1, submesh);
        }
    }

    void GeometryForBottom() {
        const float width = 2.0f * outline.back().wall.x;
        const int first = editMesh.NextVertexIndex();
        for (int i = 0; i < Count(); ++i) {
            const Vec3 wall = outline[i].wall;
            // An open front pins the sides to u = 0 and 1, so the texture narrows with the piece.
            // A cap maps x evenly: x = -2 on a width of 8 gives 0.25.
            const float u = isOpenAtFront ? (i < Count() / 2 ? 0.0f : 1.0f) : wall.x / width + 0.5f;
            editMesh.AddVertex(wall + toBottom, Dir::down, {u, wall.z / width});
        }
        JoinSides(first, Dir::down);
    }

    void GeometryForTopCollider() { JoinSides(AddFlatOutline(&Rim::Step::wall, 1.0f, 1.0f), Dir::up); }

    /// Fills the outline by pairing its vertices from both ends inwards.
    void JoinSides(int first, Vec3 facing) {
        // With 8 points the quads span (0, 1, 6, 7), (1, 2, 5, 6) and (2, 3, 4, 5), counted from
        // `first`. The count is even, so left and right end as neighbours.
        for (int left = first + 1, right = first + Count() - 2; left < right; ++left, --right) {
            if (facing == Dir::up) {
                editMesh.AddQuad(left - 1, left, right, right + 1, bottomSubmesh);
            } else {
                editMesh.AddQuad(left - 1, right + 1, right, left, bottomSubmesh);
            }
        }
    }

    std::vector<Rim::Step> outline;
    EditableMesh editMesh;
};

}  // namespace

MeshStats GeneratorTerrainEdge_Old::GenerateMesh(Mesh& mesh, bool isCollider) const {
    OutlineBuilder builder(Rim::OfEdge(width, cornerRadius, cornerRezolution), submeshCount);
    const float corner = width * 0.5f - cornerRadius;
    // The x of the two corner centres: a width of 8 and a radius of 1 give -3 and 3.
    builder.anchorXs = {-corner, corner};
    return builder.Generate(mesh, isCollider);
}

MeshStats GeneratorTerrainLink_Old::GenerateMesh(Mesh& mesh, bool isCollider) const {
    OutlineBuilder builder(Rim::OfLink(widthIn, widthOut, cornerRadius, cornerRezolution), submeshCount);
    const float corner = widthIn * 0.5f - cornerRadius;
    const float inset = widthOut * 0.5f - terrainMargin;
    // One anchor per run: left convex, left concave, right concave, right convex. The inner two
    // share their x with the inset ends of the narrow joint.
    builder.anchorXs = {-corner, -inset, inset, corner};
    builder.isOpenAtFront = true;
    return builder.Generate(mesh, isCollider);
}

}  // namespace Brimo
