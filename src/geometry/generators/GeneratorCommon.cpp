/*
 * Gives a strip of swept edges its texture coordinates and turns it into vertices and triangles.
 * CalculateStripUVs walks away from the joint and adds each edge's step to the v of the edge
 * before. AddStripToMesh copies the points with their UVs, so it must run second, and stitches
 * each row of vertices to the row behind it.
 */
#include "geometry/generators/GeneratorCommon.h"

#include "engine/core/DataError.h"
#include "geometry/mesh/EditableMesh.h"

namespace Brimo::GeneratorCommon {
namespace {

using Row = std::vector<int>;

constexpr int maxQuadsAcross = 100;

/// An edge shrinks to a point where two corners meet.
float PerLength(float distance, const Edge3D& edge) {
    return edge.length > 1e-5f ? distance / edge.length : 0.0f;
}

float CalculateU(const Point3D& point, const Edge3D& edge, const Edge2D& edge2D,
                 const TextureConnection& connection) {
    // Backwards, v normally grows towards the rear. Counting u from the other side as well makes
    // that a half turn of the texture instead of a mirror image.
    const bool mirrored = !edge2D.reverseMirroing && !connection.stripAdvanceForward;
    const float along = mirrored ? edge.length - point.lengthwisePosition : point.lengthwisePosition;
    const float fromCenter = mirrored ? -point.centerwisePosition : point.centerwisePosition;
    const float scale = edge2D.uvScale.x;
    switch (edge2D.uvMapping) {
        case UVMapping::LengthwiseStreched: return PerLength(along, edge);
        case UVMapping::LengthwiseLeft: return along * scale;
        case UVMapping::LengthwiseRight: return (edge.length - along) * scale;
        case UVMapping::LengthwiseCenter: return scale * (along - edge.length * 0.5f) + 0.5f;
        case UVMapping::VirtualCentered:
            // The centre line lies at u = 0.5, and a displacement of 2 at scale 0.1 moves it to
            // 0.7. An inverse connection negates the whole sum, to -0.7.
            return (connection.inverseConnect ? -1.0f : 1.0f) *
                   ((fromCenter + connection.connectDisplacement) * scale + 0.5f);
        case UVMapping::FixedU: return point.fixedUV.x;
        default: return 0.5f;
    }
}

float CalculateVStep(float advancement, const Edge3D& edge, const Edge2D& edge2D) {
    // These mappings measure v in lengths of the edge itself: a step of 2 along an edge of length
    // 4 adds 0.5.
    const bool stretches =
        edge2D.uvMapping == UVMapping::LengthwiseStreched || edge2D.uvMapping == UVMapping::FixedU;
    return stretches ? PerLength(advancement, edge) : advancement * edge2D.uvScale.y;
}

Row AddPoints(EditableMesh& editMesh, const Edge3D& edge) {
    Row indices;
    for (const Point3D& point : edge.points)
        indices.push_back(editMesh.AddVertex(point.position, point.normal, point.uv));
    // The repeated index makes AddStripToMesh build the quad from the last point back to the
    // first: 4 points give 5 indices and 4 quads.
    if (edge.tag == EdgeTag::loop && !indices.empty()) indices.push_back(indices.front());
    return indices;
}

int CountQuads(float width, float rezolution) {
    // Rounded first, so that a width of 2.000001 is not cut in three.
    constexpr float decimals = 1e5f;
    // A width of 2.5 at resolution 1 gives 3 quads, and a collapsed edge of width 0 still gives 1.
    return Math::Clamp(Math::CeilToInt(Math::Round(width / rezolution * decimals) / decimals), 1,
                       maxQuadsAcross);
}

Row Subdivide(EditableMesh& editMesh, int from, int to, int quads) {
    // Both end vertices are reused, so neighbouring columns share them; the row has quads + 1
    // entries.
    Row row{from};
    for (int i = 1; i < quads; ++i)
        row.push_back(editMesh.AddVertexLerp(from, to, static_cast<float>(i) / static_cast<float>(quads)));
    row.push_back(to);
    return row;
}

void Stitch(EditableMesh& editMesh, const Row& row, const Row& behind, Triangulation triangulation,
            int submesh) {
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        // The corners go round the quad, so the four triangles about the middle all wind the same
        // way.
        const int quad[] = {row[i], row[i + 1], behind[i + 1], behind[i]};
        if (triangulation != Triangulation::XCross) {
            editMesh.AddQuad(quad[0], quad[1], quad[2], quad[3], submesh);
            continue;
        }
        const int middle = editMesh.AddVertexMedian({quad[0], quad[1], quad[2], quad[3]});
        for (int side = 0; side < 4; ++side)
            editMesh.AddTriangle(quad[side], quad[(side + 1) % 4], middle, submesh);
    }
}

}  // namespace

void CalculateStripUVs(Strip& strip, const Edge2D& edge2D, std::size_t edgeIndex,
                       const TextureConnection& connection) {
    const bool forward = connection.stripAdvanceForward;
    // The neighbour's edge stands in for the row before the first, so it needs a point for each
    // point of this strip's edges.
    const Edge3D* previous = connection.connectSlice ? &connection.connectSlice->GetEdge(edgeIndex) : nullptr;
    const int sign = previous && connection.inverseConnect ? -1 : 1;

    for (std::size_t i = 0; i < strip.size(); ++i) {
        Edge3D& edge = strip[forward ? i : strip.size() - 1 - i];
        // Is 1 where v grows towards the front and -1 where it grows towards the rear, whichever
        // end the walk starts from.
        edge.textureDirection = forward ? sign : -sign;
        const float advancement = forward ? edge.advancementForward : edge.advancementBackwards;
        const float step = CalculateVStep(static_cast<float>(sign) * advancement, edge, edge2D);
        for (int j = 0; j < edge.GetPointsCount(); ++j) {
            Point3D& point = edge.points[j];
            const float v = previous ? previous->GetPoint(j).uv.y + step : 0.0f;
            point.uv = {CalculateU(point, edge, edge2D, connection),
                        edge2D.uvMapping == UVMapping::None ? 0.5f : v};
        }
        previous = &edge;
    }
}

void AddStripToMesh(EditableMesh& editMesh, const Strip& strip, Triangulation triangulation,
                    float rezolution) {
    // Written as a negation so that NaN is refused too.
    if (!(rezolution > 0.0f)) throw DataError("the width resolution must be above 0");
    Row previous;
    std::vector<Row> previousRows;
    for (const Edge3D& edge : strip) {
        const Row current = AddPoints(editMesh, edge);
        previousRows.resize(current.size());
        // Nothing is stitched for the first edge, because `previous` is still empty.
        for (std::size_t j = 0; j + 1 < previous.size(); ++j) {
            const float width =
                Math::Distance(editMesh.GetVertex(current.at(j)), editMesh.GetVertex(current.at(j + 1)));
            const int quads = triangulation == Triangulation::None ? 1 : CountQuads(width, rezolution);
            Row row = Subdivide(editMesh, current[j], current[j + 1], quads);
            Row& behind = previousRows[j];
            // Rows can only be stitched with equal counts. If the column goes from 2 quads to 3,
            // the row behind is cut again into 3; this also fills the empty row at the second
            // edge.
            if (behind.size() != row.size())
                behind = Subdivide(editMesh, previous[j], previous[j + 1], quads);
            Stitch(editMesh, row, behind, triangulation, edge.subMeshIndex);
            behind = std::move(row);
        }
        previous = current;
    }
}

}  // namespace Brimo::GeneratorCommon
