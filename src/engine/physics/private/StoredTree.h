#pragma once

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

namespace Brimo {

class CollisionTree;

/// Bullet's quantized box tree over a mesh's triangles, which can be copied out to a `CollisionTree` and
/// back. It is only walked without a stack, which needs neither subtree headers nor leaf boxes.
class StoredTree : public btOptimizedBvh {
public:
    /// As a shape would build it, over the triangles' box.
    void Build(btStridingMeshInterface& triangles, const btVector3& low, const btVector3& high);
    /// Takes the nodes of a tree that has been checked to lead to its triangles, built over the same box.
    void Restore(const CollisionTree& stored, const btVector3& low, const btVector3& high);
    void CopyTo(CollisionTree& stored) const;
};

}  // namespace Brimo
