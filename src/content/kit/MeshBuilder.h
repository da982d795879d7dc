#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace Brimo {

/// Makes a mesh out of simple solids. Each takes the pose, colour and submesh that were set last:
///
///     MeshBuilder post;
///     post.Paint(grey).Cylinder(0.2f, 2.0f).At({0, 1, 0}).Into(1).Paint(gold).Sphere(0.3f);
///     return post.Build("Post");
///
/// Solids are centred on the pose; round ones stand on its y axis. Each face is textured 0..1.
class MeshBuilder {
public:
    MeshBuilder& At(Vec3 position, Vec3 eulerDegrees = {}, Vec3 scale = Vec3(1.0f));
    MeshBuilder& At(const Mat4& matrix);
    MeshBuilder& Paint(Color vertexColor);
    MeshBuilder& Into(int subMeshIndex);
    /// Runs `build` in a frame of its own: poses set inside are relative to `matrix`, which may mirror.
    MeshBuilder& Group(const Mat4& matrix, const std::function<void()>& build);
    /// Runs `build` `count` times, turned evenly round an axis.
    MeshBuilder& Around(Vec3 axis, int count, const std::function<void(int)>& build);
    /// Runs `build` as it is, and mirrored in x.
    MeshBuilder& BothSides(const std::function<void()>& build);

    /// A flat convex face, its corners clockwise as seen from the front. The first four get the texture
    /// coordinates (0, 0), (0, 1), (1, 1) and (1, 0).
    MeshBuilder& Face(const std::vector<Vec3>& corners);
    /// In the xz plane, facing up.
    MeshBuilder& Plane(Vec2 size);
    /// `bevel` cuts off the edges.
    MeshBuilder& Box(Vec3 size, float bevel = 0.0f);
    /// A simple polygon of the xy plane, in either winding, given a depth along z. Its ends are textured by
    /// their x and y.
    MeshBuilder& Prism(std::vector<Vec2> outline, float depth);

    /// Turns a profile of (radius, y) round the y axis. The outside is to the right of the way it runs, so a
    /// solid runs upwards. Corners sharper than 40 degrees stay sharp.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int segments = 24, float fromDegrees = 0.0f,
                       float toDegrees = 360.0f);
    MeshBuilder& Sphere(float radius, int segments = 24);
    MeshBuilder& Cylinder(float radius, float height, int segments = 24);
    MeshBuilder& Cone(float radius, float height, int segments = 24);
    MeshBuilder& Torus(float radius, float tubeRadius, int segments = 32, int sides = 8);
    /// A pipe with closed ends along a path.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 8);
    /// A smooth sheet over u and v in 0..1. From its front, u runs to the right and v up.
    MeshBuilder& Surface(int columns, int rows, const std::function<Vec3(Vec2)>& point);
    /// All submeshes of another mesh, its colours multiplied by the paint.
    MeshBuilder& Add(const Mesh& other);

    /// For shapes of one's own: both are moved by the pose.
    int AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);

    /// Recolours everything built so far from its final position, normal and colour.
    MeshBuilder& Recolor(const std::function<Color(Vec3, Vec3, Color)>& recolor);
    std::shared_ptr<Mesh> Build(std::string name = "") const;

    /// Points of a circle for a profile or an outline, anticlockwise from +x, both ends included.
    static std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

private:
    /// Joins the vertices from `first` on, which were added row by row.
    void AddGrid(int first, int columns, int rows);
    /// A face of a convex solid round the origin, whichever way its corners run.
    void OutwardFace(std::vector<Vec3> corners);

    Mesh mesh;
    Mat4 group;
    Mat4 pose;
    glm::mat3 normalPose;
    bool isMirrored = false;
    Color color = Colors::white;
    int subMesh = 0;
};

}  // namespace Brimo
