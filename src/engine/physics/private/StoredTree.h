#pragma once

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Brimo {

class CollisionTree;

/// A collision tree's nodes as Bullet walks them.
struct TreeNodes {
    std::vector<btQuantizedBvhNode> list;
};

/// Bullet's quantized box tree over a mesh's triangles, which can be copied out to a `CollisionTree` and
/// back. It is only walked without a stack, which needs neither subtree headers nor leaf boxes.
class StoredTree : public btOptimizedBvh {
public:
    /// As a shape would build it, over the triangles' box.
    void Build(btStridingMeshInterface& triangles, const btVector3& low, const btVector3& high);
    /// Walks the nodes of a tree that has been checked to lead to its triangles, built over the same box,
    /// where they lie: the tree must outlive it.
    void Restore(const CollisionTree& stored, const btVector3& low, const btVector3& high);
    void CopyTo(CollisionTree& stored) const;

    /// Four words for each node, in its own layout.
    static std::shared_ptr<const TreeNodes> Pack(std::span<const std::uint32_t> words);
    static void Unpack(std::span<const btQuantizedBvhNode> nodes, std::vector<std::uint32_t>& words);
};

}  // namespace Brimo
