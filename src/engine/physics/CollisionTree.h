#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace Brimo {

class Mesh;
class MeshCollider;
struct TreeNodes;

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
    /// Four for each node of the tree, laid out as collisions walk it, so that loading copies them whole: its
    /// low and high corners, quantized over the triangles' box, two to a word; then its link, a leaf's
    /// triangle or minus the number of nodes in a branch, itself included. Emptied once loaded, when the
    /// nodes are held only in the form that collisions walk.
    std::vector<std::uint32_t> nodeWords;

    /// Null for a collider without a mesh, or whose mesh leaves nothing to collide with.
    static std::shared_ptr<CollisionTree> Bake(MeshCollider& collider);

    /// Whether it was built from this mesh for exactly this stretch.
    bool Fits(const std::shared_ptr<Mesh>& builtFrom, const glm::mat3& stretch) const;
    std::size_t TriangleCount() const { return corners.size() / 3; }
    /// The nodes as collisions walk them, which every collider built from this tree shares.
    const TreeNodes& Nodes() const { return *nodes; }
    /// Takes the nodes out of `nodeWords` into the form that collisions walk.
    void PackNodes();

    void DescribeFields(Fields& fields) override;
    /// Throws `DataError` for a tree that does not lead to its triangles.
    void OnFieldsLoaded() override;

private:
    std::shared_ptr<const TreeNodes> nodes;
};

}  // namespace Brimo
