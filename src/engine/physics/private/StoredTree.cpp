#include "engine/physics/private/StoredTree.h"

#include "engine/physics/CollisionTree.h"

namespace Brimo {
namespace {

constexpr int boundsPerNode = 6;

}  // namespace

void StoredTree::Build(btStridingMeshInterface& triangles, const btVector3& low, const btVector3& high) {
    build(&triangles, true, low, high);
    m_traversalMode = TRAVERSAL_STACKLESS;
}

void StoredTree::Restore(const CollisionTree& stored, const btVector3& low, const btVector3& high) {
    // The same quantization as `build` sets, from the same box.
    setQuantizationValues(low, high);
    m_useQuantization = true;
    m_traversalMode = TRAVERSAL_STACKLESS;
    const int count = static_cast<int>(stored.nodeLinks.size());
    m_quantizedContiguousNodes.resize(count);
    for (int i = 0; i < count; ++i) {
        btQuantizedBvhNode& node = m_quantizedContiguousNodes[i];
        const std::uint16_t* const bounds = &stored.nodeBounds[static_cast<std::size_t>(i) * boundsPerNode];
        std::copy(bounds, bounds + 3, node.m_quantizedAabbMin);
        std::copy(bounds + 3, bounds + boundsPerNode, node.m_quantizedAabbMax);
        node.m_escapeIndexOrTriangleIndex = stored.nodeLinks[i];
    }
    m_curNodeIndex = count;
    m_SubtreeHeaders.clear();
    m_subtreeHeaderCount = 0;
}

void StoredTree::CopyTo(CollisionTree& stored) const {
    stored.nodeBounds.clear();
    stored.nodeLinks.clear();
    for (int i = 0; i < m_curNodeIndex; ++i) {
        const btQuantizedBvhNode& node = m_quantizedContiguousNodes[i];
        stored.nodeBounds.insert(stored.nodeBounds.end(), node.m_quantizedAabbMin,
                                 node.m_quantizedAabbMin + 3);
        stored.nodeBounds.insert(stored.nodeBounds.end(), node.m_quantizedAabbMax,
                                 node.m_quantizedAabbMax + 3);
        stored.nodeLinks.push_back(node.m_escapeIndexOrTriangleIndex);
    }
}

}  // namespace Brimo
