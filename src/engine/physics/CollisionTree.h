#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace Brimo {

class Mesh;
class MeshCollider;

/// The triangles that a mesh collider collides with and the box tree over them, as built for one stretch of
/// its object (the linear part of its pose). A level is baked with one for each of its still mesh colliders,
/// so that loading it builds no trees; a collider that stands otherwise builds its own.
class CollisionTree : public Asset {
public:
    /// What it was built from.
    std::shared_ptr<Mesh> mesh;
    /// The stretch it was built for, by columns.
    std::array<Vec3, 3> linear{};
    /// Three for each triangle.
    std::vector<Vec3> corners;
    /// Six for each node of the tree: its low and high corners, quantized over the triangles' box.
    std::vector<std::uint16_t> nodeBounds;
    /// One for each node: a leaf's triangle, or minus the number of nodes in a branch, itself included.
    std::vector<std::int32_t> nodeLinks;

    /// Null for a collider without a mesh, or whose mesh leaves nothing to collide with.
    static std::shared_ptr<CollisionTree> Bake(MeshCollider& collider);

    /// Whether it was built from this mesh for exactly this stretch.
    bool Fits(const std::shared_ptr<Mesh>& builtFrom, const glm::mat3& stretch) const;
    std::size_t TriangleCount() const { return corners.size() / 3; }

    void DescribeFields(Fields& fields) override;
    /// Throws `DataError` for a tree that does not lead to its triangles.
    void OnFieldsLoaded() override;
};

}  // namespace Brimo
