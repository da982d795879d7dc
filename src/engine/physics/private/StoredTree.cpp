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
    // Walking reads the nodes and never changes them, so every collider of the tree shares them.
    const std::vector<btQuantizedBvhNode>& nodes = stored.Nodes().list;
    const int count = static_cast<int>(nodes.size());
    m_quantizedContiguousNodes.initializeFromBuffer(const_cast<btQuantizedBvhNode*>(nodes.data()), count,
                                                    count);
    m_curNodeIndex = count;
    m_SubtreeHeaders.clear();
    m_subtreeHeaderCount = 0;
}

void StoredTree::CopyTo(CollisionTree& stored) const {
    const btQuantizedBvhNode* const first = m_curNodeIndex > 0 ? &m_quantizedContiguousNodes[0] : nullptr;
    Unpack({first, static_cast<std::size_t>(m_curNodeIndex)}, stored.nodeBounds, stored.nodeLinks);
}

std::shared_ptr<const TreeNodes> StoredTree::Pack(std::span<const std::uint16_t> bounds,
                                                  std::span<const std::int32_t> links) {
    auto nodes = std::make_shared<TreeNodes>();
    nodes->list.resize(links.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        btQuantizedBvhNode& node = nodes->list[i];
        const std::uint16_t* const own = &bounds[i * boundsPerNode];
        std::copy(own, own + 3, node.m_quantizedAabbMin);
        std::copy(own + 3, own + boundsPerNode, node.m_quantizedAabbMax);
        node.m_escapeIndexOrTriangleIndex = links[i];
    }
    return nodes;
}

void StoredTree::Unpack(std::span<const btQuantizedBvhNode> nodes, std::vector<std::uint16_t>& bounds,
                        std::vector<std::int32_t>& links) {
    bounds.clear();
    links.clear();
    for (const btQuantizedBvhNode& node : nodes) {
        bounds.insert(bounds.end(), node.m_quantizedAabbMin, node.m_quantizedAabbMin + 3);
        bounds.insert(bounds.end(), node.m_quantizedAabbMax, node.m_quantizedAabbMax + 3);
        links.push_back(node.m_escapeIndexOrTriangleIndex);
    }
}

}  // namespace Brimo
