/*
 * Supplies the frames and corner points of a box's faces and writes flat triangles and rectangles
 * to a borrowed EditableMesh. The position helpers return quads in A, B, C, D order, which the
 * Generate methods take as they are; GenerateBand and GenerateFaceMiddle work out texture
 * coordinates and end in GenerateRectangle. Pieces share no vertices, so each keeps a flat normal.
 */
#include "geometry/generators/boxes/BoxBuilder.h"

namespace Brimo {
namespace {

struct FaceAxes {
    Vec3 normal, x, y;
};

const FaceAxes& AxesOf(BoxFace face) {
    // The rows must follow the order of BoxFace, whose value is the index. The x and y axes all
    // point in positive directions, so GetFaceSize gets positive lengths from its dot products: a
    // size of (4, 1, 8) gives (4, 8) for Top and (8, 4) for Bottom.
    static constexpr std::array<FaceAxes, 6> axes{{{Dir::down, Dir::forward, Dir::right},
                                                   {Dir::up, Dir::right, Dir::forward},
                                                   {Dir::forward, Dir::up, Dir::right},
                                                   {Dir::back, Dir::right, Dir::up},
                                                   {Dir::right, Dir::forward, Dir::up},
                                                   {Dir::left, Dir::up, Dir::forward}}};
    return axes.at(static_cast<std::size_t>(face));
}

}  // namespace

Vec3 BoxBuilder::GetFaceNormal(BoxFace face) {
    return AxesOf(face).normal;
}

Quat BoxBuilder::GetFaceRotation(BoxFace face) {
    return Math::LookRotation(-AxesOf(face).normal, AxesOf(face).y);
}

Vec2 BoxBuilder::GetFaceSize(BoxFace face) const {
    return {Math::Dot(size, AxesOf(face).x), Math::Dot(size, AxesOf(face).y)};
}

OrientedPoint BoxBuilder::GetUprightCenter(BoxFace side) const {
    return {GetFacePosition(side), Math::LookRotation(-GetFaceNormal(side))};
}

BoxBuilder::Quad BoxBuilder::GetSideQuad(BoxFace side, float cut) const {
    const OrientedPoint frame = GetUprightCenter(side);
    const float x = GetSideLength(side) * 0.5f - cut;
    const float y = size.y * 0.5f;
    // Right top, right bottom, left top, left bottom, as seen from outside. GetChamferQuad relies
    // on the first two being the right end.
    return {frame.TransformPoint({x, y, 0}), frame.TransformPoint({x, -y, 0}),
            frame.TransformPoint({-x, y, 0}), frame.TransformPoint({-x, -y, 0})};
}

BoxBuilder::Quad BoxBuilder::GetChamferQuad(BoxFace side, float along, float into) const {
    const Quad whole = GetSideQuad(side, 0.0f);
    const Quad cut = GetSideQuad(side, along);
    // Moving the uncut right end into the box puts it on the neighbouring side, `into` behind the
    // shared edge.
    const Vec3 inwards = -GetFaceNormal(side) * into;
    return {whole[0] + inwards, whole[1] + inwards, cut[0], cut[1]};
}

Vec3 BoxBuilder::GetChamferNormal(BoxFace side, float along, float into) const {
    // In the frame, x is right and z leads inwards. The cut runs along (along, 0, into), so (into,
    // 0, -along) is perpendicular to it and faces out. The two must not both be 0.
    return GetUprightCenter(side).TransformDirection(Math::Normalized(Vec3(into, 0.0f, -along)));
}

void BoxBuilder::GenerateTriangle(Vec3 normal, const std::array<Vec3, 3>& corners,
                                  const std::array<Vec2, 3>& uvs) {
    const int first = editMesh.NextVertexIndex();
    for (std::size_t i = 0; i < corners.size(); ++i) editMesh.AddVertex(corners[i], normal, uvs[i]);
    editMesh.AddTriangle(first, first + 1, first + 2, 0);
}

void BoxBuilder::GenerateRectangle(Vec3 normal, const Quad& corners, const QuadUVs& uvs, int submeshIndex) {
    const int first = editMesh.NextVertexIndex();
    for (std::size_t i = 0; i < corners.size(); ++i) editMesh.AddVertex(corners[i], normal, uvs[i]);
    // With one submesh, an index of 2 becomes 0. The mesh needs at least one, or this would give
    // -1.
    submeshIndex = std::min(submeshIndex, static_cast<int>(editMesh.triangles.size()) - 1);
    editMesh.AddTriangle(first, first + 1, first + 2, submeshIndex);
    editMesh.AddTriangle(first + 2, first + 1, first + 3, submeshIndex);
}

void BoxBuilder::GenerateBand(Vec3 normal, const Quad& corners, float uAtA, float uAtB, float vPerUnit) {
    // The texture is centred on v = 0.5: a length of 4 at 0.2 per unit runs from 0.9 to 0.1.
    const float reach = Math::Distance(corners[0], corners[2]) * vPerUnit * 0.5f;
    GenerateRectangle(
        normal, corners,
        {{{uAtA, 0.5f + reach}, {uAtB, 0.5f + reach}, {uAtA, 0.5f - reach}, {uAtB, 0.5f - reach}}});
}

void BoxBuilder::GenerateFaceMiddle(Vec3 normal, const Quad& corners, float repeatsPerUnit,
                                    int submeshIndex) {
    const Vec2 reach = Vec2(Math::Distance(corners[0], corners[1]), Math::Distance(corners[0], corners[2])) *
                       repeatsPerUnit * 0.5f;
    const Vec2 low = 0.5f - reach;
    const Vec2 high = 0.5f + reach;
    GenerateRectangle(normal, corners, {{{low.x, high.y}, high, low, {high.x, low.y}}}, submeshIndex);
}

Vec3 BoxBuilder::AtCorner(const OrientedPoint& face, Vec2 rectangle, int corner, Vec2 offset) {
    Vec2 direction(-1.0f, 1.0f);
    // Each turn is a clockwise quarter: (-1, 1), (1, 1), (1, -1), (-1, -1). The remainder lets
    // callers pass corner + 1 after the last corner, so 4 means 0 again.
    for (int turn = 0; turn < corner % 4; ++turn) {
        direction = {direction.y, -direction.x};
        offset = {offset.y, -offset.x};
    }
    return face.TransformPoint({direction * rectangle * 0.5f + offset, 0.0f});
}

}  // namespace Brimo
