/*
 * Builds a box platform whose top lies at y = 0, with a textured frame round a tiled panel on its
 * top and bottom and with cut vertical edges. GenerateMesh checks the sizes before any geometry is
 * made; GenerateRenderer then calls GenerateFace for the two faces and adds a band and a chamfer
 * for each side. The same edgeSize goes to the faces and the sides, so their cuts meet.
 */
#include "geometry/generators/boxes/GeneratorMovingPlatform.h"

#include "engine/core/DataError.h"
#include "geometry/generators/boxes/BoxBuilder.h"

namespace Brimo {
namespace {

// The frame's texture is a row of columns: corners, four bands, sides.
constexpr float columnWidth = Texel(160), cellHeight = Texel(320);
constexpr float cornerU = Texel(6), sideU = Texel(858);
constexpr float chamferV = Texel(692);
constexpr float panelRepeatsPerFrame = 3.125f;

struct FaceLayout {
    BoxFace face;
    float cornerV;
    std::array<float, 2> bandU;
    int panelSubmesh;
};

constexpr FaceLayout bottom{BoxFace::Bottom, Texel(352), {Texel(174), Texel(346)}, 1};
constexpr FaceLayout top{BoxFace::Top, Texel(12), {Texel(512), Texel(686)}, 2};

void GenerateFace(BoxBuilder& box, const FaceLayout& layout, float edge, float frame) {
    const Vec3 normal = BoxBuilder::GetFaceNormal(layout.face);
    const OrientedPoint center = box.GetFaceCenter(layout.face);
    const auto at = [&](int corner, Vec2 offset) {
        return BoxBuilder::AtCorner(center, box.GetFaceSize(layout.face), corner, offset);
    };
    const Vec2 inner(frame, -frame);
    // Offsets at the top left corner, going round the outline from the left edge to the top one.
    // Joined to `inner` they make three triangles; the middle one is the cut corner's and has no
    // area when `edge` is 0.
    const Vec2 fan[] = {{0, -frame}, {0, -edge}, {edge, 0}, {frame, 0}};

    for (int corner = 0; corner < 4; ++corner) {
        // Every other corner is a mirror image, so that the cell's two borders always meet the same bands.
        const auto uv = [&](Vec2 offset) {
            // Depth runs from 0 at the outline to 1 at `inner`. With a frame of 2, the offset (0,
            // -0.5) gives (0, 0.25) at an even corner and (0.25, 0) at an odd one.
            const Vec2 depth =
                (corner % 2 == 0 ? Vec2(offset.x, -offset.y) : Vec2(-offset.y, offset.x)) / frame;
            return Vec2(cornerU + columnWidth * depth.x, layout.cornerV + cellHeight * (1.0f - depth.y));
        };
        for (std::size_t i = 0; i + 1 < std::size(fan); ++i) {
            box.GenerateTriangle(normal, {at(corner, inner), at(corner, fan[i]), at(corner, fan[i + 1])},
                                 {uv(inner), uv(fan[i]), uv(fan[i + 1])});
        }
    }
    for (int corner = 0; corner < 4; ++corner) {
        const float u = layout.bandU[corner % 2];
        box.GenerateBand(
            normal,
            {at(corner + 1, {0, -frame}), at(corner + 1, inner), at(corner, {frame, 0}), at(corner, inner)},
            u, u + columnWidth, cellHeight / frame);
    }
    // Corners count clockwise, so 3 comes before 2 to give the A, B, C, D order.
    box.GenerateFaceMiddle(normal, {at(0, inner), at(1, inner), at(3, inner), at(2, inner)},
                           panelRepeatsPerFrame / frame, layout.panelSubmesh);
}

}  // namespace

MeshStats GeneratorMovingPlatform::GenerateMesh(bool isCollider, Mesh& mesh) const {
    // Since edgeSize is at least 0, cornerSize must be positive, and GenerateFace can divide by
    // it. A side of exactly two cornerSize leaves its bands without length.
    if (!(size.y > 0.0f && edgeSize >= 0.0f && edgeSize < cornerSize &&
          2.0f * cornerSize <= std::min(size.x, size.z))) {
        throw DataError(
            "a moving platform needs 0 <= edgeSize < cornerSize, and a width and length of two cornerSize");
    }
    EditableMesh editMesh(isCollider ? 1 : 3);
    isCollider ? GenerateCollider(editMesh) : GenerateRenderer(editMesh);
    return editMesh.ExportTo(mesh);
}

void GeneratorMovingPlatform::GenerateRenderer(EditableMesh& editMesh) const {
    BoxBuilder box(size, Dir::down * size.y * 0.5f, editMesh);
    GenerateFace(box, bottom, edgeSize, cornerSize);
    GenerateFace(box, top, edgeSize, cornerSize);
    const Vec2 low(cornerU, chamferV);
    const Vec2 high = low + Vec2(columnWidth, cellHeight);
    for (const BoxFace side : BoxBuilder::sides) {
        box.GenerateBand(BoxBuilder::GetFaceNormal(side), box.GetSideQuad(side, edgeSize), sideU,
                         sideU + columnWidth, cellHeight / size.y);
        // Both cuts are equal, so any equal pair gives the diagonal normal; 1 and 1 also work when
        // edgeSize is 0.
        box.GenerateRectangle(box.GetChamferNormal(side, 1.0f, 1.0f),
                              box.GetChamferQuad(side, edgeSize, edgeSize),
                              {{{low.x, high.y}, high, low, {high.x, low.y}}});
    }
}

}  // namespace Brimo
