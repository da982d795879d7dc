/*
 * Turns the right-hand outline of a piece into a slab, either as six textured strips or as a
 * one-submesh collider. OfEdge and OfLink lay down the steps through AddCorner, from the joint at
 * z = 0 forwards; the generators then make one strip edge per step and mirror x for the left side.
 * The advancements kept with the steps are distances to their neighbours and must agree with the
 * positions, because the wall and margin strips pass them on for texturing.
 */
#include "geometry/generators/Rim.h"

#include "engine/core/DataError.h"
#include "geometry/LevelEditorConfig.h"
#include "geometry/mesh/EditableMesh.h"
#include "geometry/mesh/ShapeFactory2D.h"

namespace Brimo {
namespace {

using LevelEditorConfig::terrainHeight;
using LevelEditorConfig::terrainMargin;

constexpr float maxCornerRezolution = 1000.0f;
constexpr Vec3 toBottom{0.0f, -terrainHeight, 0.0f};

Vec3 OnSide(Vec3 v, float xSign) {
    return {v.x * xSign, v.y, v.z};
}

/// Top and bottom are textured as if seen from above, so only z counts as distance.
void AdvanceByZ(Strip& strip) {
    // A gap belongs to both edges beside it, so it is written to the later one's forward and the
    // earlier one's backwards value. The outermost two values stay untouched.
    for (std::size_t i = 1; i < strip.size(); ++i) {
        const float distance = strip[i].points.front().position.z - strip[i - 1].points.front().position.z;
        strip[i].advancementForward = strip[i - 1].advancementBackwards = distance;
    }
}

}  // namespace

Vec3 Rim::Step::Inset() const {
    return wall - normal * terrainMargin;
}

Rim Rim::OfEdge(float width, float cornerRadius, float cornerRezolution) {
    const float halfFront = width * 0.5f - cornerRadius;
    Rim rim;
    rim.AddCorner(Corner::Convex, {halfFront, 0, 0}, cornerRadius, cornerRezolution, 0.0f, halfFront);
    // With a width of 8 and a radius of 1 the corner ends at (3, 0, 1), and this step lies 3
    // further on at x = 0. That distance is therefore also the corner's straightAfter.
    rim.closingStep = {{0, 0, cornerRadius}, Dir::forward, halfFront};
    return rim;
}

Rim Rim::OfLink(float widthIn, float widthOut, float cornerRadius, float cornerRezolution) {
    // The way along x between the corners. Widths of 8 and 5 with a radius of 0.25 give 1.5 - 0.5
    // = 1, from x = 3.75 to x = 2.75. Both corners get it, since it ends one and begins the other.
    const float straight = std::abs(widthIn - widthOut) * 0.5f - 2.0f * cornerRadius;
    Rim rim;
    rim.AddCorner(Corner::Convex, {widthIn * 0.5f - cornerRadius, 0, 0}, cornerRadius, cornerRezolution, 0.0f,
                  straight);
    rim.AddCorner(Corner::Concave, {widthOut * 0.5f + cornerRadius, 0, 2.0f * cornerRadius}, cornerRadius,
                  cornerRezolution, straight, 0.0f);
    return rim;
}

void Rim::AddCorner(Corner corner, Vec3 center, float radius, float rezolution, float straightBefore,
                    float straightAfter) {
    // The negated form refuses NaN as well. The upper bound also limits the loop below to 1001
    // steps.
    if (!(rezolution > 0.0f && rezolution <= maxCornerRezolution)) {
        throw DataError("the corner resolution must be above 0 and at most 1000");
    }
    const float stepAngle = Math::pi * 0.5f / rezolution;
    // The length of the arc, not of the chord: radius 1 and resolution 3 give about 0.524.
    const float stepLength = radius * stepAngle;
    for (float i = 0.0f; i <= rezolution; ++i) {
        const float cos = std::cos(i * stepAngle);
        const float sin = std::sin(i * stepAngle);
        // The convex normal turns from sideways to forwards and the concave one back again. The
        // concave points lie on the near side of their centre, hence the negative radius: the
        // first is center - (0, 0, radius), level with the end of the convex corner.
        const Vec3 normal = corner == Corner::Convex ? Vec3(cos, 0, sin) : Vec3(sin, 0, cos);
        steps.push_back({center + normal * (corner == Corner::Convex ? radius : -radius), normal,
                         i == 0.0f ? straightBefore : stepLength,
                         i == rezolution ? straightAfter : stepLength});
    }
}

MeshStats Rim::GenerateRenderer(const TextureConnection& connection, Mesh& mesh, Slice3D& slice0,
                                Slice3D& slice1) const {
    using namespace ShapeFactory2D;
    const Slice2D shape = GetTerrainMesh();
    // The loop below pairs strips[i] with shape.edges[i], so this list must follow the order of
    // the edge constants.
    Strip strips[] = {GenerateStripBand(shape.edges[leftWall], Band::Wall, -1.0f),
                      GenerateStripBand(shape.edges[rightWall], Band::Wall, 1.0f),
                      GenerateStripBand(shape.edges[leftMargin], Band::Margin, -1.0f),
                      GenerateStripBand(shape.edges[rightMargin], Band::Margin, 1.0f),
                      GenerateStripTop(shape.edges[top]),
                      GenerateStripBottom(shape.edges[bottom])};

    EditableMesh editMesh(shape.subMeshCount);
    slice0 = slice1 = {};
    for (std::size_t i = 0; i < std::size(strips); ++i) {
        // Comes first so that the slices and the mesh receive edges that have been through it.
        // front() and back() are valid because AddCorner adds at least the step at i = 0.
        GeneratorCommon::CalculateStripUVs(strips[i], shape.edges[i], i, connection);
        slice0.AddEdge(strips[i].front());
        slice1.AddEdge(strips[i].back());
        GeneratorCommon::AddStripToMesh(editMesh, strips[i]);
    }
    return editMesh.ExportTo(mesh);
}

MeshStats Rim::GenerateCollider(Mesh& mesh) const {
    EditableMesh editMesh(1);
    GeneratorCommon::AddStripToMesh(
        editMesh, GenerateStripCollider(ShapeFactory2D::GetTerrainCollider().edges.front()));
    // The strip stops at the last step, which leaves a cap's front face to be closed. A link has a
    // joint there instead.
    if (closingStep) CreateColliderLid(editMesh);
    return editMesh.ExportTo(mesh);
}

Strip Rim::GenerateStripBand(const Edge2D& edge2D, Band band, float xSign) const {
    Strip strip;
    const auto place = [&](const Step& step) {
        const bool isWall = band == Band::Wall;
        const Vec3 normal = isWall ? OnSide(step.normal, xSign) : Dir::up;
        // Edges run clockwise round the cross-section, so the two sides list their points in opposite orders.
        Vec3 first = isWall ? step.wall : step.Inset();
        Vec3 second = isWall ? step.wall + toBottom : step.wall;
        if (xSign < 0.0f) std::swap(first, second);

        Edge3D& edge = strip.emplace_back(edge2D);
        edge.advancementForward = step.advancementForward;
        edge.advancementBackwards = step.advancementBackwards;
        edge.length = isWall ? terrainHeight : terrainMargin;
        edge.points = {
            {.position = OnSide(first, xSign), .normal = normal},
            {.position = OnSide(second, xSign), .normal = normal, .lengthwisePosition = edge.length}};
    };
    for (const Step& step : steps) place(step);
    // Mirroring leaves x = 0 in place, so the left and right bands of a cap end at the same point.
    if (closingStep) place(*closingStep);
    return strip;
}

Strip Rim::GenerateStripTop(const Edge2D& edge2D) const {
    Strip strip;
    // closingStep is not needed here, as the last corner step and its mirror image already span
    // the front.
    for (const Step& step : steps) {
        Edge3D& edge = strip.emplace_back(edge2D);
        for (const float xSign : {-1.0f, 1.0f}) {
            const Vec3 position = OnSide(step.Inset(), xSign);
            edge.AddPoint({.position = position, .normal = Dir::up, .centerwisePosition = position.x});
        }
    }
    // Needs the whole strip, because it compares the points of neighbouring edges.
    AdvanceByZ(strip);
    return strip;
}

Strip Rim::GenerateStripBottom(const Edge2D& edge2D) const {
    Strip strip;
    for (const Step& step : steps) {
        Edge3D& edge = strip.emplace_back(edge2D);
        edge.length = 2.0f * step.wall.x;
        for (const Point2D& point : edge2D.points) {
            // relativePosition.x scales the half width: -1 and 1 land on the two walls, 0 on the
            // centre line.
            edge.AddPoint({.position = OnSide(step.wall, point.relativePosition.x) + toBottom,
                           .normal = Dir::down,
                           .fixedUV = point.fixedUV});
        }
    }
    AdvanceByZ(strip);
    return strip;
}

Strip Rim::GenerateStripCollider(const Edge2D& edge2D) const {
    Strip strip;
    for (const Step& step : steps) {
        const Vec3 left = OnSide(step.wall, -1.0f);
        strip.emplace_back(edge2D).points = {{left + toBottom, Dir::down},
                                             {left, Dir::up},
                                             {step.wall, Dir::up},
                                             {step.wall + toBottom, Dir::down}};
    }
    return strip;
}

void Rim::CreateColliderLid(EditableMesh& editMesh) const {
    const auto addCorner = [&](Vec3 position) {
        return editMesh.AddVertex(position, Dir::forward, Vec2(0.5f));
    };
    const Vec3 halfFront = Dir::right * closingStep->advancementForward;
    const int leftTop = addCorner(closingStep->wall - halfFront);
    const int leftBottom = addCorner(closingStep->wall - halfFront + toBottom);
    const int rightTop = addCorner(closingStep->wall + halfFront);
    const int rightBottom = addCorner(closingStep->wall + halfFront + toBottom);
    editMesh.AddQuad(leftTop, leftBottom, rightBottom, rightTop, 0);
}

}  // namespace Brimo
