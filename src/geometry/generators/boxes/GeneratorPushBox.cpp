/*
 * Assembles the crate from separate pieces in an EditableMesh. GenerateMesh checks the sizes, has
 * Generate fill two submeshes and exports the result. Generate gives a face its corner squares,
 * bands and panel, then two bevels, so that six faces supply the twelve a box needs; the corner
 * triangles come last. The other methods do not check sizes, so whoever calls them directly must
 * pass ones that fit.
 */
#include "geometry/generators/boxes/GeneratorPushBox.h"

#include "engine/core/DataError.h"
#include "geometry/generators/boxes/BoxBuilder.h"

namespace Brimo {
namespace {

// The frame's texture is a row of three columns: corner squares, bands, bevels.
constexpr BoxBuilder::QuadUVs cornerSquareUVs{
    {{Texel(10), Texel(912)}, {Texel(410), Texel(912)}, {Texel(10), Texel(112)}, {Texel(410), Texel(112)}}};
// A band is 400 texels wide and takes 800 along for one frame width of length, the same density as
// the corner squares, which are 400 by 800.
constexpr float bandOuterU = Texel(430), bandInnerU = Texel(830), bandVPerFrame = Texel(800);
constexpr float bevelFarU = Texel(850), bevelNearU = Texel(1016);
constexpr std::array<Vec2, 3> tipUVs{
    {{Texel(868), 0.5f}, {Texel(996), 0.57216877f}, {Texel(996), 0.42783123f}}};
constexpr float panelRepeatsPerFrame = 3.125f;

/// The bevel along the edge of a face's inset rectangle that runs clockwise from `corner`.
void GenerateBevel(BoxBuilder box, const OrientedPoint& face, Vec2 faceSize, int corner, float edge) {
    const Vec3 from = BoxBuilder::AtCorner(face, faceSize - 2.0f * edge, corner, {});
    const Vec3 to = BoxBuilder::AtCorner(face, faceSize - 2.0f * edge, corner + 1, {});
    const Vec3 outwards = BoxBuilder::AtCorner(face, {}, corner, {0, 1}) - face.position;
    // With a zero size, AtCorner left just the unit step away from the edge. The face looks into
    // the box, so going outwards and forwards by the same amount reaches the neighbouring face's
    // inset edge.
    const Vec3 across = (outwards + face.Forward()) * edge;
    const float reach = Math::Distance(from, to) * 0.5f / (bevelNearU - bevelFarU);
    box.GenerateRectangle(outwards - face.Forward(), {from + across, to + across, from, to},
                          {{{bevelFarU, 0.5f - reach},
                            {bevelFarU, 0.5f + reach},
                            {bevelNearU, 0.5f - reach},
                            {bevelNearU, 0.5f + reach}}});
}

void GenerateFace(BoxBuilder& box, BoxFace face, float edge, float frame) {
    const Vec3 normal = BoxBuilder::GetFaceNormal(face);
    const OrientedPoint center = box.GetFaceCenter(face);
    const auto at = [&](int corner, Vec2 offset) {
        return BoxBuilder::AtCorner(center, box.GetFaceSize(face) - 2.0f * edge, corner, offset);
    };
    const Vec2 outer(0, 0), ahead(frame, 0), behind(0, -frame), inner(frame, -frame);

    for (int corner = 0; corner < 4; ++corner) {
        box.GenerateRectangle(normal,
                              {at(corner, outer), at(corner, ahead), at(corner, behind), at(corner, inner)},
                              cornerSquareUVs);
    }
    for (int corner = 0; corner < 4; ++corner) {
        // The next corner's `behind` steps back along this edge, so the band fills the stretch
        // between two corner squares.
        box.GenerateBand(
            normal, {at(corner + 1, behind), at(corner + 1, inner), at(corner, ahead), at(corner, inner)},
            bandOuterU, bandInnerU, bandVPerFrame / frame);
    }
    // Corner 3 comes before corner 2 because a rectangle is given row by row, not round its
    // outline.
    box.GenerateFaceMiddle(normal, {at(0, inner), at(1, inner), at(3, inner), at(2, inner)},
                           panelRepeatsPerFrame / frame, 1);
}

}  // namespace

MeshStats GeneratorPushBox::GenerateMesh(Mesh& mesh) const {
    const float shortestSide = std::min({size.x, size.y, size.z});
    // The negated test also refuses a NaN edgeSize or cornerSize. cornerSize must not be 0 because
    // GenerateFace divides by it. The defaults, 0.1 and 0.2, need a shortest side of 0.6.
    if (!(edgeSize >= 0.0f && cornerSize > 0.0f && 2.0f * (edgeSize + cornerSize) <= shortestSide)) {
        throw DataError(
            "each side of a box must hold two edgeSize and two cornerSize, and cornerSize must be above 0");
    }
    EditableMesh editMesh(2);
    Generate(editMesh);
    return editMesh.ExportTo(mesh);
}

void GeneratorPushBox::Generate(EditableMesh& editMesh) const {
    using enum BoxFace;
    BoxBuilder box(size, {}, editMesh);
    for (const BoxFace face : {Bottom, Top, Front, Back, Right, Left}) {
        GenerateFace(box, face, edgeSize, cornerSize);
        GenerateFaceEdgeUp(editMesh, box.GetFaceCenter(face), box.GetFaceSize(face));
        GenerateFaceEdgeLeft(editMesh, box.GetFaceCenter(face), box.GetFaceSize(face));
    }
    GenerateCorners(editMesh);
}

void GeneratorPushBox::GenerateFaceEdgeUp(EditableMesh& editMesh, const OrientedPoint& faceCenter,
                                          Vec2 faceSize) const {
    GenerateBevel({size, {}, editMesh}, faceCenter, faceSize, 0, edgeSize);
}

void GeneratorPushBox::GenerateFaceEdgeLeft(EditableMesh& editMesh, const OrientedPoint& faceCenter,
                                            Vec2 faceSize) const {
    GenerateBevel({size, {}, editMesh}, faceCenter, faceSize, 3, edgeSize);
}

void GeneratorPushBox::GenerateCorners(EditableMesh& editMesh) const {
    BoxBuilder box(size, {}, editMesh);
    for (int i = 0; i < 8; ++i) {
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        // Full half-size along `axis` and one bevel less along the other two: for size 1, edge 0.1
        // and i = 7, `up` gives (0.4, 0.5, 0.4).
        const auto on = [&](Vec3 axis) { return side * (size * 0.5f - edgeSize + axis * edgeSize); };
        std::array corners{on(Dir::up), on(Dir::forward), on(Dir::right)};
        std::array uvs = tipUVs;
        // An odd number of negative signs mirrors the triangle and would turn it inwards, as for i
        // = 6. Swapping two corners turns it back, and the UVs swap too so that each stays with
        // its point.
        if (side.x * side.y * side.z < 0.0f) {
            std::swap(corners[1], corners[2]);
            std::swap(uvs[1], uvs[2]);
        }
        box.GenerateTriangle(Math::Normalized(side), corners, uvs);
    }
}

}  // namespace Brimo
