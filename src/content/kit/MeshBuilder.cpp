/*
 * Builds a mesh piece by piece through chained calls. At, Paint and Into set the pose, colour and
 * sub mesh for what follows, and the shape methods then add vertices and triangles that pass
 * through AddVertex and AddTriangle, where this state is applied. Round shapes lay their vertices
 * out in rows and leave the joining to AddGrid. A triangle a, b, c faces along Cross(b - a, c -
 * a), and every shape orders its corners by that rule. Build hands out a copy.
 */
#include "content/kit/MeshBuilder.h"

#include <numeric>

namespace Brimo {

namespace {

// Lathe smooths over bends up to this angle. A Sphere of 10 segments bends by 36 degrees a step
// and looks round; one of 8 bends by 45 and shows edges.
constexpr float creaseDegrees = 40.0f;

float Share(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Unlike Math::Normalized, this keeps the direction of the tiny vectors that fine meshes give.
template <class Vector>
Vector Unit(Vector v) {
    // A zero vector comes back as it is, since normalising it would divide by zero. Tube relies on
    // this at the ends of its path.
    return Math::SqrLength(v) > 0.0f ? glm::normalize(v) : v;
}

/// Positive when a, b, c run anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // The value is twice the signed area of the triangle, which Prism sums to find an outline's
    // direction.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts the ears off an anticlockwise polygon.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& points) {
    // Holds the corners not yet cut off, as indices into points, so the triangles keep the
    // caller's numbering. An outline of n corners that does not cross itself gives n - 2
    // triangles; the loop also ends when a whole pass finds no ear.
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t i = 0; i < left.size() && left.size() >= 3;) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
        const auto isInside = [&](int other) {
            const Vec2 p = points[other];
            // Corners at the same place as one of the ear's own do not count, or a repeated point
            // would block the cut.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // A corner that bends inwards is no ear, nor is one whose triangle holds another corner.
        if (Turn(a, b, c) < 0.0f || std::ranges::any_of(left, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        // Erases the ear's tip and starts again from 0, because the cut may have made an ear of a
        // corner passed over before.
        left.erase(left.begin() + static_cast<long>(std::exchange(i, 0)));
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return At(Math::TRS(position, Math::Euler(eulerDegrees), scale));
}

MeshBuilder& MeshBuilder::At(const Mat4& matrix) {
    // Replaces the last pose instead of adding to it; only the group's matrix carries over.
    pose = group * matrix;
    // The inverse transpose keeps normals upright under uneven scale: stretched by 2 in x, the
    // normal (1, 1, 0) becomes (0.5, 1, 0). A scale of 0 on an axis has no inverse.
    normalPose = glm::transpose(glm::inverse(glm::mat3(pose)));
    isMirrored = glm::determinant(pose) < 0.0f;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color vertexColor) {
    color = vertexColor;
    return *this;
}

MeshBuilder& MeshBuilder::Into(int subMeshIndex) {
    subMesh = subMeshIndex;
    return *this;
}

// Runs build with the matrix added to the outer group, so groups nest. Afterwards the pose is back
// at the outer group's origin, so an At made before the call is lost. Colour and sub mesh are not
// put back: what build sets stays set.
MeshBuilder& MeshBuilder::Group(const Mat4& matrix, const std::function<void()>& build) {
    const Mat4 outer = std::exchange(group, group * matrix);
    // The pose was worked out from the old group, so it must be set again before build adds
    // anything.
    At(Mat4(1.0f));
    build();
    group = outer;
    return At(Mat4(1.0f));
}

// A count of 4 builds at 0, 90, 180 and 270 degrees; the full turn is left out, as it would repeat
// the first.
MeshBuilder& MeshBuilder::Around(Vec3 axis, int count, const std::function<void(int)>& build) {
    for (int i = 0; i < count; ++i)
        Group(glm::mat4_cast(Math::AngleAxis(360.0f * Share(i, count), axis)), [&] { build(i); });
    return *this;
}

// Runs build twice, the second time mirrored in x, so build must bear repeating and a part across
// the middle is made twice.
MeshBuilder& MeshBuilder::BothSides(const std::function<void()>& build) {
    return Group(Mat4(1.0f), build).Group(Math::TRS({}, {}, {-1.0f, 1.0f, 1.0f}), build);
}

// The four arrays grow together, so the returned index fits each of them. The normal may have any
// length.
int MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.vertices.push_back(Math::MultiplyPoint(pose, position));
    mesh.normals.push_back(Unit(normalPose * normal));
    mesh.uv.push_back(uv);
    mesh.colors.push_back(color);
    return mesh.VertexCount() - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    // Sub meshes come into being with their first triangle; skipped indices are left empty.
    if (subMesh >= mesh.SubMeshCount()) mesh.subMeshes.resize(subMesh + 1);
    // A mirrored pose turns triangles inside out, and swapping two corners turns them back.
    if (isMirrored) std::swap(b, c);
    mesh.subMeshes[subMesh].insert(mesh.subMeshes[subMesh].end(), {a, b, c});
}

// Joins rows + 1 rows of columns + 1 vertices, stored one after another from first. With 2 columns
// and first = 0, the cell at row 1, column 0 has low = 3 and high = 6 and gives 3, 6, 7 and 3, 7,
// 4.
void MeshBuilder::AddGrid(int first, int columns, int rows) {
    const auto addUnlessFlat = [&](int a, int b, int c) {
        const auto meet = [&](int i, int j) {
            return Math::Approximately(mesh.vertices[i], mesh.vertices[j]);
        };
        // Leaves out triangles with two corners in one place: those at poles and cap centres, and
        // the whole row between two rings laid on each other for a crease.
        if (!meet(a, b) && !meet(b, c) && !meet(c, a)) AddTriangle(a, b, c);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int low = first + row * (columns + 1) + column;
            const int high = low + columns + 1;
            addUnlessFlat(low, high, high + 1);
            addUnlessFlat(low, high + 1, low + 1);
        }
    }
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners) {
    static constexpr std::array<Vec2, 4> uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    // One normal serves the whole face, so the corners must lie in a plane with the first three
    // not in line. The triangles fan out from the first corner, which needs a convex outline.
    // Fewer than three corners throw.
    const Vec3 normal = Math::Cross(corners.at(1) - corners[0], corners.at(2) - corners[0]);
    const int first = mesh.VertexCount();
    for (std::size_t i = 0; i < corners.size(); ++i) AddVertex(corners[i], normal, uvs[i % uvs.size()]);
    for (int i = first + 2; i < mesh.VertexCount(); ++i) AddTriangle(first, i - 1, i);
    return *this;
}

void MeshBuilder::OutwardFace(std::vector<Vec3> corners) {
    // The first corner serves as the outward direction, so this works for convex solids around the
    // local origin, such as Box.
    if (Math::Dot(Math::Cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0.0f)
        std::ranges::reverse(corners);
    Face(corners);
}

MeshBuilder& MeshBuilder::Plane(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return Face({{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}});
}

MeshBuilder& MeshBuilder::Box(Vec3 size, float bevel) {
    // The bevel is cut from the size, not added to it: with size 2 and bevel 0.25, the face
    // towards +x lies at 0.75 + 0.25 = 1 and reaches 0.75 to each side. The bevel must not exceed
    // half the shortest side.
    const Vec3 inner = size * 0.5f - bevel;
    // The corner on the side `signs`, as it lies on the face that looks along `face`.
    const auto corner = [&](Vec3 signs, Vec3 face) { return signs * inner + face * bevel; };
    const std::array faces{Dir::right, Dir::left, Dir::up, Dir::down, Dir::forward, Dir::back};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Vec3 n = faces[i];
        const Vec3 up = n.y == 0.0f ? Dir::up : Dir::forward;
        const Vec3 right = Math::Cross(n, up);
        Face({corner(n - right - up, n), corner(n - right + up, n), corner(n + right + up, n),
              corner(n + right - up, n)});
        // Starts at the next axis, so each pair of neighbouring faces meets once: 4 strips for
        // each x face, 2 for each y face and none for z, 12 in all.
        for (std::size_t j = (i / 2 + 1) * 2; j < faces.size() && bevel > 0.0f; ++j) {
            const Vec3 m = faces[j];
            const Vec3 along = Math::Cross(n, m);
            OutwardFace({corner(n + m - along, n), corner(n + m + along, n), corner(n + m + along, m),
                         corner(n + m - along, m)});
            // Only x faces paired with y faces go on to the corners: 4 pairs with 2 ends each make
            // the 8 corner triangles.
            if (i >= 2 || j >= 4) continue;
            for (const Vec3& k : {Dir::forward, Dir::back})
                OutwardFace({corner(n + m + k, n), corner(n + m + k, m), corner(n + m + k, k)});
        }
    }
    return *this;
}

// Extrudes an outline in the xy plane along z, half the depth to each side. The outline may run
// either way and may have dents, but must not cross itself.
MeshBuilder& MeshBuilder::Prism(std::vector<Vec2> outline, float depth) {
    const auto next = [&](std::size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], next(i));
    // Triangulate and the side faces need an anticlockwise outline. The points (0, 0), (0, 1), (1,
    // 0) sum to -1, twice the area with a minus sign, and are turned round.
    if (area < 0.0f) std::ranges::reverse(outline);

    const float half = depth * 0.5f;
    const int first = mesh.VertexCount();
    for (const Vec2& point : outline) {
        AddVertex({point, half}, Dir::forward, point);
        AddVertex({point, -half}, Dir::back, point);
    }
    for (const auto [a, b, c] : Triangulate(outline)) {
        // Front vertices have even offsets and back ones odd. The back swaps two corners so that
        // it faces the other way.
        AddTriangle(first + 2 * a, first + 2 * b, first + 2 * c);
        AddTriangle(first + 2 * a + 1, first + 2 * c + 1, first + 2 * b + 1);
    }
    // The sides get vertices of their own, so the rim stays sharp.
    for (std::size_t i = 0; i < outline.size(); ++i)
        Face({{outline[i], -half}, {next(i), -half}, {next(i), half}, {outline[i], half}});
    return *this;
}

// Turns a profile of (radius, height) points about the y axis. The outside is to the right of the
// profile's direction, so an outer wall runs upwards; downwards, it would face the axis. The
// profile needs at least two points.
MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments, float fromDegrees,
                                float toDegrees) {
    const std::size_t last = profile.size() - 1;
    const bool isClosed = Math::Approximately(profile.front(), profile.back());
    const auto normalOf = [&](std::size_t edge) {
        const Vec2 along = profile[edge + 1] - profile[edge];
        return Unit(Vec2(along.y, -along.x));
    };
    const auto addRing = [&](std::size_t i, Vec2 normal) {
        // One vertex more than there are segments: after a full turn, the last shares the first
        // one's place but has u = 1.
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = Share(segment, segments);
            const float angle = Math::Lerp(fromDegrees, toDegrees, u) * Math::degToRad;
            const Vec3 out(std::sin(angle), 0.0f, -std::cos(angle));
            AddVertex(out * profile[i].x + Dir::up * profile[i].y, out * normal.x + Dir::up * normal.y,
                      {u, Share(i, last)});
        }
    };

    const int first = mesh.VertexCount();
    for (std::size_t i = 0; i <= last; ++i) {
        // On the axis, the profile goes on as its own mirror image.
        const Vec2 beyond(profile[i].x < 1e-5f ? -1.0f : 1.0f, 1.0f);
        const Vec2 before = i > 0 ? normalOf(i - 1) : isClosed ? normalOf(last - 1) : normalOf(0) * beyond;
        const Vec2 after = i < last ? normalOf(i) : isClosed ? normalOf(0) : before * beyond;
        // A gentle bend gets one ring with the mean normal; a sharp one gets two rings in one
        // place, each with the normal of its own side. A Cone's base rim splits like this, giving
        // 4 rings from 3 points.
        if (Math::Angle(before, after) <= creaseDegrees) {
            addRing(i, before + after);
            continue;
        }
        if (i > 0) addRing(i, before);
        if (i < last) addRing(i, after);
    }
    AddGrid(first, segments, (mesh.VertexCount() - first) / (segments + 1) - 1);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments) {
    return Lathe(Arc({}, radius, -90.0f, 90.0f, std::max(segments / 2, 2)), segments);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float half = height * 0.5f;
    // Separate lathes let v run from 0 to 1 over each cap and over the side.
    return Lathe({{0, -half}, {radius, -half}}, segments)
        .Lathe({{radius, -half}, {radius, half}}, segments)
        .Lathe({{radius, half}, {0, half}}, segments);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int segments) {
    return Lathe({{0, -height * 0.5f}, {radius, -height * 0.5f}, {0, height * 0.5f}}, segments);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, int segments, int sides) {
    return Surface(segments, sides, [&](Vec2 uv) {
        const Vec2 angle = uv * (2.0f * Math::pi);
        const float reach = radius - tubeRadius * std::cos(angle.y);
        // The minus signs make the surface face out of the tube, given the order in which Surface
        // crosses its slopes.
        return Vec3(reach * std::sin(angle.x), -tubeRadius * std::sin(angle.y), -reach * std::cos(angle.x));
    });
}

// Sweeps a circle along a path of at least two points and closes both ends with flat caps. Each
// ring's frame is the last one turned by the smallest rotation to the new direction, which keeps
// the tube from twisting.
MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    const std::size_t last = path.size() - 1;
    const int first = mesh.VertexCount();
    Quat frame;
    const auto addRing = [&](std::size_t i, float capSide, float ringRadius) {
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2.0f * Math::pi * Share(side, sides);
            const Vec3 out = frame * Vec3(std::sin(angle), 0.0f, -std::cos(angle));
            AddVertex(path[i] + out * ringRadius, capSide == 0.0f ? out : frame * Dir::up * capSide,
                      {Share(side, sides), Share(i, last)});
        }
    };
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 along =
            Unit(path[std::min(i + 1, last)] - path[i]) + Unit(path[i] - path[i > 0 ? i - 1 : 0]);
        frame = Math::FromToRotation(frame * Dir::up, along) * frame;
        if (i == 0) {
            // A cap is a ring of radius 0 and a full ring, both with normals along the path; the
            // side then starts with a ring of its own at the same place.
            addRing(i, -1.0f, 0.0f);
            addRing(i, -1.0f, radius);
        }
        addRing(i, 0.0f, radius);
    }
    addRing(last, 1.0f, radius);
    addRing(last, 1.0f, 0.0f);
    // There are last + 1 side rings and 4 cap rings, so last + 4 rows: a path of 3 points has 7
    // rings and 6 rows.
    AddGrid(first, sides, static_cast<int>(last) + 4);
    return *this;
}

// Places a grid of vertices by a function of u and v in 0..1. The surface faces along Cross(slope
// in v, slope in u), so swapping the two turns it inside out. The function is called five times
// for each vertex and must give the same answer each time.
MeshBuilder& MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(Vec2)>& point) {
    constexpr float step = 0.002f;
    const int first = mesh.VertexCount();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(Share(column, columns), Share(row, rows));
            // Slopes are taken a little inside, where even a pole has some.
            const Vec2 at = glm::clamp(uv, 2.0f * step, 1.0f - 2.0f * step);
            const auto slope = [&](Vec2 offset) { return Unit(point(at + offset) - point(at - offset)); };
            AddVertex(point(uv), Math::Cross(slope({0.0f, step}), slope({step, 0.0f})), uv);
        }
    }
    AddGrid(first, columns, rows);
    return *this;
}

// Copies another mesh in under the current pose. Its sub meshes are merged into the current one,
// and its colours are multiplied by the current paint; without colours it takes the paint alone.
MeshBuilder& MeshBuilder::Add(const Mesh& other) {
    const int first = mesh.VertexCount();
    for (int i = 0; i < other.VertexCount(); ++i) {
        AddVertex(other.vertices[i], other.normals.empty() ? Dir::up : other.normals[i],
                  other.uv.empty() ? Vec2() : other.uv[i]);
        if (!other.colors.empty()) mesh.colors.back() = other.colors[i].ToColor() * color;
    }
    const std::vector<int> indices = other.AllTriangles();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    return *this;
}

// Goes over everything added so far, not just the last shape, and passes positions and normals
// with their poses already applied. What is added later is untouched.
MeshBuilder& MeshBuilder::Recolor(const std::function<Color(Vec3, Vec3, Color)>& recolor) {
    for (int i = 0; i < mesh.VertexCount(); ++i)
        mesh.colors[i] = recolor(mesh.vertices[i], mesh.normals[i], mesh.colors[i].ToColor());
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    // A copy, so the builder can go on without changing meshes already handed out.
    auto built = mesh.Copy();
    built->name = std::move(name);
    return built;
}

// Gives steps + 1 points with both ends included: 0 to 90 degrees in 4 steps gives 0, 22.5, 45,
// 67.5 and 90. A full circle ends where it began, which Lathe takes as a closed profile. At least
// one step is needed.
std::vector<Vec2> MeshBuilder::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::Lerp(fromDegrees, toDegrees, Share(i, steps)) * Math::degToRad;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

}  // namespace Brimo
