/*
 * Builds a slab with cut corners whose underside slopes from a thick middle to thinner ends.
 * GenerateMesh checks the sizes and chooses the number of submeshes, then SlabBuilder adds the two
 * faces, the four sides and the corner cuts through a BoxBuilder. That box has the thickness of
 * the ends, so pieces reaching towards the middle take their lower points from Below instead.
 */
#include "geometry/generators/boxes/GeneratorBalancePlatform.h"

#include "engine/core/DataError.h"
#include "geometry/generators/boxes/BoxBuilder.h"

namespace Brimo {
namespace {

constexpr float bandInnerU = Texel(267), bandOuterU = Texel(499);
constexpr float sideTopU = Texel(524), sideSpanU = Texel(230);
constexpr float endTopU = Texel(779), endBottomU = Texel(1013);
constexpr float chamferSideU = Texel(241), chamferEndU = Texel(14), chamferTopV = Texel(32);
constexpr float bandVPerWidth = 0.2f;
constexpr float endVPerHeight = 0.3125f;
constexpr float panelRepeatsPerUnit = 0.25f;

// Inherits a copy of the settings, so that the sizes can be used by name.
class SlabBuilder : GeneratorBalancePlatform {
public:
    // The centre is raised so that the box's top meets Top(): a middleHeight of 2 and a size.y of
    // 1 put it at 0.5, and the box reaches from 0 to 1.
    SlabBuilder(const GeneratorBalancePlatform& settings, EditableMesh& editMesh)
        : GeneratorBalancePlatform(settings), box(size, Dir::up * (middleHeight - size.y) * 0.5f, editMesh) {}

    void Build() {
        GenerateFace(BoxFace::Bottom);
        GenerateFace(BoxFace::Top);
        for (const BoxFace side : BoxBuilder::sides) {
            BoxBuilder::IsEnd(side) ? GenerateFrontBackSide(side) : GenerateLeftRightSide(side);
            // Each side adds the cut at its own right end, so the four sides cover the four
            // corners once.
            GenerateCorner(side);
        }
    }

private:
    float Top() const { return middleHeight * 0.5f; }

    /// The point of the sloping bottom under `point`.
    Vec3 Below(Vec3 point) const {
        // Thickness falls linearly from the middle to the ends. With size.z 8, middleHeight 2 and
        // size.y 1, z = 2 gives 1.5. The y of `point` is ignored, and size.z must not be 0.
        const float thickness = Math::Lerp(middleHeight, size.y, std::abs(point.z) / (size.z * 0.5f));
        return {point.x, Top() - thickness, point.z};
    }

    void GenerateFace(BoxFace face) {
        const Vec3 normal = BoxBuilder::GetFaceNormal(face);
        const auto place = [&](Vec2 p) {
            // The bottom mirrors the layout in z, which turns the winding round, so both faces can
            // use the same point lists.
            return face == BoxFace::Top ? Vec3(p.x, Top(), p.y) : Below({p.x, 0.0f, -p.y});
        };
        const float outer = size.x * 0.5f, inner = outer - edgeSize;
        const float end = size.z * 0.5f, cut = end - cornerSize;
        const auto bandUV = [&](Vec2 p) {
            // The exact comparison works because p.x is plus or minus `outer` or `inner`
            // themselves, without further arithmetic. v grows from the slab's middle, so bands and
            // corner triangles agree along their shared line.
            return Vec2(std::abs(p.x) == outer ? bandOuterU : bandInnerU,
                        std::abs(p.y) * bandVPerWidth / edgeSize);
        };
        const auto addCorner = [&](Vec2 a, Vec2 b, Vec2 c) {
            box.GenerateTriangle(normal, {place(a), place(b), place(c)}, {bandUV(a), bandUV(b), bandUV(c)});
        };
        // Quads run from the line (a, b) to the middle of the slab.
        const auto toMiddle = [&](Vec2 a, Vec2 b) {
            // The split at z = 0 is needed because the underside bends there; each half is flat.
            return BoxBuilder::Quad{place(a), place(b), place({a.x, 0}), place({b.x, 0})};
        };
        const auto addBand = [&](Vec2 a, Vec2 b) {
            box.GenerateRectangle(normal, toMiddle(a, b),
                                  {bandUV(a), bandUV(b), bandUV({a.x, 0}), bandUV({b.x, 0})});
        };

        // The rear half is the front half, turned half a turn.
        for (const float half : {1.0f, -1.0f}) {
            addCorner(half * Vec2(-inner, cut), half * Vec2(-outer, cut), half * Vec2(-inner, end));
            addCorner(half * Vec2(outer, cut), half * Vec2(inner, cut), half * Vec2(inner, end));
        }
        // a to b runs towards +x in front and towards -x behind, which keeps the winding the same
        // in both halves.
        addBand({inner, cut}, {outer, cut});
        addBand({outer, -cut}, {inner, -cut});
        addBand({-outer, cut}, {-inner, cut});
        addBand({-inner, -cut}, {-outer, -cut});
        const float u = inner * panelRepeatsPerUnit, v = end * panelRepeatsPerUnit;
        for (const float half : {1.0f, -1.0f}) {
            box.GenerateRectangle(normal, toMiddle(half * Vec2(-inner, end), half * Vec2(inner, end)),
                                  {{{0.5f - u, v}, {0.5f + u, v}, {0.5f - u, 0}, {0.5f + u, 0}}}, 1);
        }
    }

    void GenerateFrontBackSide(BoxFace side) {
        // The ends have the thickness size.y throughout, so the box's own quad fits without Below.
        box.GenerateBand(BoxBuilder::GetFaceNormal(side), box.GetSideQuad(side, edgeSize), endTopU,
                         endBottomU, endVPerHeight / size.y);
    }

    void GenerateLeftRightSide(BoxFace side) {
        const auto uv = [&](Vec3 p) {
            // u follows the depth below the top, so the texture is cut off by the slope rather
            // than squeezed: with a middleHeight of 2, a depth of 1 lies halfway through the span.
            return Vec2(sideTopU + sideSpanU * (Top() - p.y) / middleHeight, 0.0f);
        };
        const auto addHalf = [&](Vec3 from, Vec3 to) {
            box.GenerateRectangle(BoxBuilder::GetFaceNormal(side), {from, Below(from), to, Below(to)},
                                  {uv(from), uv(Below(from)), uv(to), uv(Below(to))});
        };
        const BoxBuilder::Quad whole = box.GetSideQuad(side, cornerSize);
        const Vec3 middle = (whole[0] + whole[2]) * 0.5f;
        addHalf(whole[0], middle);
        addHalf(middle, whole[2]);
    }

    void GenerateCorner(BoxFace side) {
        const bool isEnd = BoxBuilder::IsEnd(side);
        // The cut takes edgeSize off the width and cornerSize off the length. Which of them lies
        // along the side depends on the side.
        const float along = isEnd ? edgeSize : cornerSize, into = isEnd ? cornerSize : edgeSize;
        // A lies on the neighbouring side, so the ends are swapped to keep chamferSideU at the
        // long side.
        const float uAtA = isEnd ? chamferSideU : chamferEndU, uAtC = isEnd ? chamferEndU : chamferSideU;
        const BoxBuilder::Quad quad = box.GetChamferQuad(side, along, into);
        box.GenerateRectangle(box.GetChamferNormal(side, along, into),
                              {quad[0], Below(quad[0]), quad[2], Below(quad[2])},
                              {{{uAtA, chamferTopV}, {uAtA, 0}, {uAtC, chamferTopV}, {uAtC, 0}}});
    }

    BoxBuilder box;
};

}  // namespace

MeshStats GeneratorBalancePlatform::GenerateMesh(bool isCollider, Mesh& mesh) const {
    // The bounds protect later steps: bandUV divides by edgeSize, Below divides by half of size.z,
    // and a positive edgeSize keeps the chamfer normal from being zero. A width of exactly two
    // edgeSize is accepted and leaves panels without width.
    if (!(size.y > 0.0f && middleHeight > 0.0f && edgeSize > 0.0f && cornerSize >= 0.0f &&
          2.0f * edgeSize <= size.x && 2.0f * cornerSize < size.z)) {
        throw DataError(
            "a balance platform needs positive sizes, a width of two edgeSize and a length above two "
            "cornerSize");
    }
    EditableMesh editMesh(isCollider ? 1 : 2);
    isCollider ? GenerateCollider(editMesh) : GenerateRenderer(editMesh);
    return editMesh.ExportTo(mesh);
}

void GeneratorBalancePlatform::GenerateRenderer(EditableMesh& editMesh) const {
    SlabBuilder(*this, editMesh).Build();
}

}  // namespace Brimo
