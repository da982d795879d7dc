#pragma once

#include <btBulletCollisionCommon.h>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/CollisionTree.h"
#include "engine/physics/Physics.h"
#include "engine/physics/private/BulletMath.h"
#include "engine/physics/private/StoredTree.h"

namespace Brimo {

/// A point of a shape that is locally nearest to a sphere.
struct NearPoint {
    Vec3 point;
    Vec3 normal;     ///< Towards the sphere's centre.
    float distance;  ///< From the sphere's surface; negative inside it.
    bool isOnFace;   ///< Rather than on an edge or a corner.
};

/// A triangle of a mesh, with what the tests of a sphere against it need worked out once.
struct MeshTriangle {
    void Measure(const btVector3* corners);
    /// Whether it is large enough to have a normal.
    bool HasFace() const { return normalLength2 >= SIMD_EPSILON * SIMD_EPSILON; }

    std::array<btVector3, 3> corners;
    std::array<btVector3, 3> edges;     ///< From each corner to the next.
    std::array<btVector3, 3> outwards;  ///< Each edge crossed with `normal`.
    std::array<btVector3, 3> inwards;   ///< Each edge crossed with `face`.
    std::array<float, 3> edgeLength2;
    btVector3 normal;  ///< Of the winding, as long as twice the area.
    btVector3 face;    ///< `normal` made a unit, when there is a face.
    float normalLength2;
    btVector3 low, high;
    int index = -1;  ///< In its mesh.
};

/// The triangles of a mesh round a sphere, kept so that a sphere that moves little need not search the
/// mesh's tree in every sub-step. In the mesh's own space.
struct NearbyTriangles {
    /// Of the mesh as it was built when they were found; 0 for none.
    std::uint64_t build = 0;
    btVector3 low, high;
    std::vector<MeshTriangle> triangles;
};

/// A collider's geometry at its size in the world.
class Shape {
public:
    /// `linear` takes the collider's own space to the unscaled space of its object.
    void Build(const Collider& collider, const glm::mat3& linear);

    /// Null for a shape with no extent, which takes no part in anything.
    const btCollisionShape* Geometry() const { return geometry; }
    /// Where the geometry sits in that unscaled space.
    const RigidPose& Offset() const { return offset; }
    bool IsSphere() const { return std::holds_alternative<btSphereShape>(storage); }
    bool IsMesh() const { return std::holds_alternative<Triangles>(storage); }
    float SphereRadius() const { return std::get<btSphereShape>(storage).getRadius(); }
    Bounds BoundsAt(const RigidPose& pose) const;

    /// Appends the points within `reach` of a sphere's surface: one, or one for each triangle. A mesh
    /// searches `nearby` first, and fills it when the sphere has left it.
    void FindNearPoints(const RigidPose& pose, Vec3 center, float radius, float reach,
                        std::vector<NearPoint>& points, NearbyTriangles* nearby = nullptr) const;
    /// The hit's collider is left unset.
    std::optional<RaycastHit> Raycast(const RigidPose& pose, const Ray& ray, float maxDistance) const;
    /// Whether a mesh's tree was taken from its collider's baked one.
    bool IsFromBakedTree() const;
    /// Copies a mesh's triangles and tree out, for the stretch that it was built for.
    void CopyTo(CollisionTree& stored) const;

private:
    struct Triangles {
        glm::mat3 linear;
        /// Own, unless they are those of a baked tree.
        std::vector<Vec3> corners;
        std::shared_ptr<const CollisionTree> baked;
        /// Shared with other shapes, and at least as long as `corners`.
        std::shared_ptr<const std::vector<int>> indices;
        btTriangleIndexVertexArray mesh;
        StoredTree bvh;
        std::optional<btBvhTriangleMeshShape> tree;
    };

    void BuildCapsule(const CapsuleCollider& capsule, Vec3 scale);
    void BuildMesh(const MeshCollider& collider, const glm::mat3& linear);
    /// Puts the triangles that `corners` lists, and which must last as long as the shape, under a shape.
    static btBvhTriangleMeshShape& Mount(Triangles& triangles, std::span<const Vec3> corners);

    std::variant<std::monostate, btSphereShape, btBoxShape, btCapsuleShape, Triangles> storage;
    /// Tells apart every geometry that any shape has had.
    std::uint64_t build = 0;
    const btCollisionShape* geometry = nullptr;
    RigidPose offset;
};

}  // namespace Brimo
