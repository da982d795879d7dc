/*
 * Checks that a collision tree baked into a mesh collider collides like one built from the mesh,
 * drops out of use once the stretch or the mesh changes, and is refused when its data is damaged.
 * LaySheet makes the surface, Reload carries it through a bundle, and the tests then probe the
 * copy with a rolling ball or a single ray. Registered types do not outlast a Restart here, so
 * RegisterTypes follows each one before a bundle is used.
 */
#include "engine/physics/CollisionTree.h"

#include "engine/assets/Bundle.h"
#include "physics/PhysicsTest.h"

namespace Brimo {
namespace {

class CollisionTreeTest : public PhysicsTest {
protected:
    CollisionTreeTest() { RegisterTypes(); }

    static void RegisterTypes() { StoredTypes::Register<Transform, MeshCollider, Mesh, CollisionTree>(); }

    /// A rippled sheet of twisted quads, stretched unevenly and turned, so that every part of the surface
    /// and of the stretch matters.
    static MeshCollider& LaySheet() {
        constexpr int side = 12;
        GameObject& root = GameObject::Create("Sheet");
        // The uneven scale sits on the parent and the small turn on the child, so the two together
        // shear the surface, which no scale along the child's own axes could express.
        root.GetTransform().SetLocalScale({1.5f, 0.8f, 1.2f});
        root.GetTransform().SetEulerAngles({0, 30, 0});
        auto& collider = root.AddChild("Surface").AddComponent<MeshCollider>();
        collider.GetTransform().SetLocalEulerAngles({0, 0, 4});
        const auto mesh = Mesh::Create();
        std::vector<int>& indices = mesh->subMeshes.emplace_back();
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // With a side of 12, x and z run from -6 to 5.
                const float x = static_cast<float>(column) - side / 2.0f,
                            z = static_cast<float>(row) - side / 2.0f;
                mesh->vertices.push_back({x, 0.3f * std::sin(x * 0.7f) * std::cos(z * 0.5f), z});
                // The first row and column have no neighbours behind them, so 144 vertices give 11
                // * 11 = 121 quads.
                if (row == 0 || column == 0) continue;
                const int here = row * side + column;
                // Both triangles share the diagonal that ends at the new vertex: for vertex 13
                // they are 0, 12, 13 and 0, 13, 1.
                indices.insert(indices.end(),
                               {here - side - 1, here - 1, here, here - side - 1, here, here - side});
            }
        }
        collider.SetSharedMesh(mesh);
        return collider;
    }

    /// Through a bundle, as a level comes.
    static MeshCollider& Reload(MeshCollider& collider) {
        Bundle bundle;
        bundle.AddTemplate("sheet", collider.GetTransform().GetParent()->GetGameObject());
        // The original goes before the copy comes, so that rays and balls can meet only the copy.
        Scene::DestroyImmediate(collider.GetTransform().GetParent()->GetGameObject());
        // The returned reference outlives this Ref, so it relies on the scene to keep the object.
        const Ref<GameObject> copy = Bundle::FromBytes(bundle.ToBytes())->Instantiate("sheet");
        return *copy->GetComponentInChildren<MeshCollider>();
    }

    static bool HitsSheet() { return Physics::Raycast({0.5f, 5, 0.5f}, Dir::down, 10).has_value(); }

    /// After the baked tree has gone through a bundle `loads` times; none is the tree built from the mesh.
    Vec3 Roll(int loads) {
        Restart();
        RegisterTypes();
        // A pointer, because each Reload destroys the collider it is given and hands back another.
        MeshCollider* sheet = &LaySheet();
        // Baked once only, so a second load stores the tree that came out of the first.
        if (loads > 0) sheet->BakeTree();
        for (int load = 0; load < loads; ++load) sheet = &Reload(*sheet);
        const Rigidbody& ball = AddBall({-4, 1, -3}, {3, 0, 2});
        RunSteps(120);
        return ball.GetPosition();
    }
};

TEST_F(CollisionTreeTest, ABallRollsOnABakedTreeAsOnTheOneBuiltFromTheMesh) {
    const Vec3 built = Roll(0);
    // Without this, two balls that had both dropped off the sheet could still agree.
    EXPECT_GT(built.y, 0.0f);
    // A loaded tree holds its nodes only as collisions walk them, and is stored again from those.
    for (const int loads : {1, 2}) EXPECT_EQ(Roll(loads), built) << loads;
}

TEST_F(CollisionTreeTest, TheBakedTreeCollidesUntilTheStretchOrTheMeshChanges) {
    const struct {
        const char* change;
        void (*apply)(MeshCollider&);
        // Says whether the ray still finds the surface. The baked tree is emptied of area below,
        // so a hit means that a new tree was built from the mesh.
        bool hits;
    } cases[] = {
        {"none", [](MeshCollider&) {}, false},
        {"a move",
         [](MeshCollider& sheet) {
             sheet.GetTransform().SetLocalPosition({0.1f, 0, 0});
         },
         false},
        {"a stretch",
         [](MeshCollider& sheet) {
             sheet.GetTransform().SetLocalScale({1, 1.01f, 1});
         },
         true},
        {"the mesh", [](MeshCollider& sheet) { sheet.SharedMesh()->MarkChanged(); }, true},
    };
    for (const auto& [change, apply, hits] : cases) {
        Restart();
        RegisterTypes();
        MeshCollider& baked = LaySheet();
        baked.BakeTree();
        MeshCollider& sheet = Reload(baked);
        ASSERT_TRUE(sheet.BakedTree()) << change;
        // Triangles without area, which only the baked tree has.
        std::ranges::fill(sheet.BakedTree()->corners, sheet.BakedTree()->corners.front());
        apply(sheet);
        EXPECT_EQ(HitsSheet(), hits) << change;
    }
}

TEST_F(CollisionTreeTest, ADamagedTreeIsRefusedWithTheBundleEntry) {
    const struct {
        const char* damage;
        void (*apply)(CollisionTree&);
    } cases[] = {
        {"a branch past the end",
         [](CollisionTree& tree) { tree.nodeWords[3] = static_cast<std::uint32_t>(-1000000); }},
        {"a leaf without its triangle",
         [](CollisionTree& tree) {
             // Triangles count from 0, so the count itself is the first number past the last one.
             tree.nodeWords.back() = static_cast<std::uint32_t>(tree.TriangleCount());
         }},
        {"a missing node", [](CollisionTree& tree) { tree.nodeWords.resize(tree.nodeWords.size() - 4); }},
        {"a missing bound", [](CollisionTree& tree) { tree.nodeWords.pop_back(); }},
        {"a missing corner", [](CollisionTree& tree) { tree.corners.pop_back(); }},
        {"a corner that is no number", [](CollisionTree& tree) { tree.corners[4].y = std::nanf(""); }},
        {"a corner out of reach", [](CollisionTree& tree) { tree.corners[4].y = 3e38f; }},
        {"no mesh", [](CollisionTree& tree) { tree.mesh.reset(); }},
    };
    for (const auto& [damage, apply] : cases) {
        MeshCollider& sheet = LaySheet();
        sheet.BakeTree();
        apply(*sheet.BakedTree());
        Bundle bundle;
        bundle.AddTemplate("sheet", sheet.GetTransform().GetParent()->GetGameObject());
        Scene::DestroyImmediate(sheet.GetTransform().GetParent()->GetGameObject());
        // The error has to be announced before the load that raises it.
        ExpectError("the collision tree");
        // The bundle itself still opens; it is the entry that yields no object, rather than an
        // object without its tree.
        EXPECT_FALSE(Bundle::FromBytes(bundle.ToBytes())->Instantiate("sheet")) << damage;
    }
}

}  // namespace
}  // namespace Brimo
