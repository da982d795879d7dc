#include "engine/physics/CollisionTree.h"

#include <bit>

#include "engine/core/DataError.h"
#include "engine/core/Fields.h"
#include "engine/physics/private/Fixture.h"
#include "engine/physics/private/StoredTree.h"
#include "engine/render/Mesh.h"

namespace Brimo {
namespace {

constexpr std::size_t wordsPerNode = 4;
/// The word of a node that holds its link.
constexpr std::size_t linkWord = 3;
/// Bullet numbers a leaf's triangle in 21 bits.
constexpr std::size_t mostTriangles = std::size_t{1} << 21;
/// Quantizing over a box any larger would overflow.
constexpr float farthestCorner = 1e9f;

void Require(bool condition, const char* complaint) {
    if (!condition) throw DataError(std::string("the collision tree ") + complaint);
}

/// Counted rather than stopped at, so that the loop stays short. Not a number is out of reach.
bool AreWithinReach(const std::vector<Vec3>& corners) {
    std::size_t strays = 0;
    for (const Vec3& corner : corners) {
        strays += !(std::abs(corner.x) <= farthestCorner) + !(std::abs(corner.y) <= farthestCorner) +
                  !(std::abs(corner.z) <= farthestCorner);
    }
    return strays == 0;
}

}  // namespace

std::shared_ptr<CollisionTree> CollisionTree::Bake(MeshCollider& collider) {
    // Measured as the world measures scenery, so that the stretch fits to the last bit.
    Fixture fixture(collider, 0);
    fixture.Measure(nullptr);
    fixture.Rebuild();
    if (!fixture.shape.Geometry()) return nullptr;
    auto tree = std::make_shared<CollisionTree>();
    tree->mesh = collider.SharedMesh();
    fixture.shape.CopyTo(*tree);
    tree->PackNodes();
    return tree;
}

bool CollisionTree::Fits(const std::shared_ptr<Mesh>& builtFrom, const glm::mat3& stretch) const {
    if (corners.empty() || !mesh || mesh != builtFrom) return false;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (std::bit_cast<std::uint32_t>(linear[column][row]) !=
                std::bit_cast<std::uint32_t>(stretch[column][row]))
                return false;
        }
    }
    return true;
}

void CollisionTree::PackNodes() {
    nodes = StoredTree::Pack(nodeWords);
}

void CollisionTree::DescribeFields(Fields& fields) {
    // A loaded tree that is stored again.
    if (nodes && nodeWords.empty()) StoredTree::Unpack(nodes->list, nodeWords);
    fields("mesh", mesh);
    fields("linear", linear);
    fields("corners", corners);
    fields("nodeWords", nodeWords);
}

void CollisionTree::OnFieldsLoaded() {
    Require(mesh != nullptr, "has no mesh");
    const std::size_t triangles = TriangleCount();
    Require(corners.size() % 3 == 0 && triangles > 0 && triangles < mostTriangles, "has no whole triangles");
    Require(AreWithinReach(corners), "has a corner out of reach");
    // A binary tree with a leaf for each triangle.
    const std::size_t nodes = nodeWords.size() / wordsPerNode;
    Require(nodes == 2 * triangles - 1 && nodeWords.size() == nodes * wordsPerNode, "has the wrong size");
    // Counted rather than thrown at once, so that the loop stays short.
    std::size_t strays = 0;
    for (std::size_t i = 0; i < nodes; ++i) {
        const std::int64_t link = std::bit_cast<std::int32_t>(nodeWords[i * wordsPerNode + linkWord]);
        strays += link >= 0 ? static_cast<std::size_t>(link) >= triangles
                            : static_cast<std::size_t>(-link) > nodes - i;
    }
    Require(strays == 0, "leads to no triangle, or has a branch beyond its end");
    PackNodes();
    nodeWords = {};
}

}  // namespace Brimo
