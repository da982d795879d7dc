/*
 * Moves a Bullet box tree between its walkable form and a flat list of 32-bit words, four to a
 * node. A tree either comes from building over triangles, and then owns its nodes, or is restored
 * over nodes that a stored tree keeps. Copying out works from both, since each leaves the node
 * count in `m_curNodeIndex`. The words are raw memory, so they carry Bullet's own node layout.
 */
#include "engine/physics/private/StoredTree.h"

#include <cstddef>
#include <cstring>

#include "engine/physics/CollisionTree.h"

namespace Brimo {
namespace {

constexpr std::size_t wordsPerNode = 4;

// A node's words are its bytes: six bounds, then the link.
static_assert(std::is_trivially_copyable_v<btQuantizedBvhNode> &&
              sizeof(btQuantizedBvhNode) == wordsPerNode * sizeof(std::uint32_t));
static_assert(offsetof(btQuantizedBvhNode, m_quantizedAabbMax) == 3 * sizeof(std::uint16_t) &&
              offsetof(btQuantizedBvhNode, m_escapeIndexOrTriangleIndex) == 3 * sizeof(std::uint32_t));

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
    // The array borrows this memory and will not free it; the cast is only there because Bullet
    // takes a mutable pointer.
    m_quantizedContiguousNodes.initializeFromBuffer(const_cast<btQuantizedBvhNode*>(nodes.data()), count,
                                                    count);
    m_curNodeIndex = count;
    m_SubtreeHeaders.clear();
    m_subtreeHeaderCount = 0;
}

void StoredTree::CopyTo(CollisionTree& stored) const {
    // Bullet sizes the array at two slots per leaf but fills one fewer: 5 triangles give 10 slots
    // and 9 nodes. The array's size would therefore copy an unused node.
    const btQuantizedBvhNode* const first = m_curNodeIndex > 0 ? &m_quantizedContiguousNodes[0] : nullptr;
    Unpack({first, static_cast<std::size_t>(m_curNodeIndex)}, stored.nodeWords);
}

std::shared_ptr<const TreeNodes> StoredTree::Pack(std::span<const std::uint32_t> words) {
    auto nodes = std::make_shared<TreeNodes>();
    // Words that don't fill a node are dropped: 10 words give 2 nodes.
    nodes->list.resize(words.size() / wordsPerNode);
    std::memcpy(nodes->list.data(), words.data(), nodes->list.size() * sizeof(btQuantizedBvhNode));
    return nodes;
}

void StoredTree::Unpack(std::span<const btQuantizedBvhNode> nodes, std::vector<std::uint32_t>& words) {
    words.resize(nodes.size() * wordsPerNode);
    std::memcpy(words.data(), nodes.data(), nodes.size_bytes());
}

}  // namespace Brimo
