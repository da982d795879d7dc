/*
 * Builds small trees of level items and checks how they are placed, joined, named and prepared for
 * play. A test usually changes a field or a link and then calls Refresh on the controller, which
 * brings the positions, the child lists and the names up to date. PrepareForGame comes after that
 * and creates what the game itself uses, such as spawn points and ground types. Expected places
 * follow from the default straight piece, which is 4 long and 4 wide.
 */
#include "LevelTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/objects/CheckpointV2.h"
#include "geometry/RampTerrain.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/items/LevelCheckpointV2.h"
#include "level/items/LevelSpawnpoint.h"
#include "level/items/TerrainVariants.h"

namespace Brimo {
namespace {

using testing::ElementsAre;

class LevelItemTest : public LevelTest {
protected:
    // Uses the bare items without a course around them, since building, unlike baking, asks for no
    // start or finish.
    static AuthoredLevel Build(const std::string& items) { return LevelFile::Build(FileOf(items)); }

    static Vec3 PlaceOf(const LevelItem& item) { return item.GetTransform().GetPosition(); }

    /// Expects that wherever the tops of two pieces share a vertex, they show the same texel there.
    static void ExpectSeamless(LevelTerrainPiece& a, LevelTerrainPiece& b) {
        // Index 2 is the top both as a submesh and as a surface.
        constexpr int top = 2;
        int shared = 0;
        // Walks the triangle indices, so a vertex used by several triangles is compared several
        // times. The count below is one of matching pairs, and only serves to show that the pieces
        // met at all.
        for (const int i : a.meshForRenderer->subMeshes[top]) {
            for (const int j : b.meshForRenderer->subMeshes[top]) {
                // Each piece has its vertices in its own space, so they are compared in world
                // space.
                const Vec3 apart = a.TransformPoint(a.meshForRenderer->vertices[i]) -
                                   b.TransformPoint(b.meshForRenderer->vertices[j]);
                if (Math::Length(apart) > 0.001f) continue;
                ++shared;
                // The texture repeats, so coordinates may differ by whole numbers: 3.25 and 0.25
                // show the same texel, with a slip of 3.
                const Vec2 slip = a.meshForRenderer->uv[i] - b.meshForRenderer->uv[j];
                EXPECT_THAT(slip, IsNear(glm::round(slip), 0.01f));
            }
        }
        EXPECT_GT(shared, 0);
    }

    EditModeScope editMode;
};

TEST_F(LevelItemTest, TheFirstItemCreatesTheRoot) {
    EXPECT_FALSE(LevelController::ExistsParentLevelObject());
    LevelTerrain& terrain = Spawn<LevelTerrain>();
    Spawn<LevelTerrainSlipperyEdge>();
    // Only the first item may create the root, and the second must find it.
    EXPECT_EQ(CountLogged("'LEVEL' was created"), 1);
    std::vector<std::string> names;
    for (const Transform* child : LevelController::ParentLevelObject().GetTransform().GetChildren())
        names.push_back(child->GetName());
    EXPECT_THAT(names, ElementsAre("Main Light", "Terrain 1", "Terrain Slippery Edge 2"));
    EXPECT_THAT(terrain.GetVisualAnchoringPoint(1).position, IsNear({0, 0, 4}));
}

TEST_F(LevelItemTest, TexturesCarryOnAcrossEveryKindOfJoint) {
    // The lengths are fractions on purpose. With whole ones, a texture that started again at every
    // joint could match by chance. The list covers both ends of a piece, links that narrow and
    // widen, a joint beside the middle, and pieces attached by their far end.
    const AuthoredLevel level = Build(R"(
        {"key": "a", "straight": 7.3, "width": 7},
        {"key": "rear cap", "class": "LevelTerrainEdge", "anchorSurfaceIndex": 0},
        {"key": "b", "turn": [50, 11], "bank": 10, "rise": 1},
        {"key": "in", "class": "LevelTerrainLink", "widthOut": 3},
        {"key": "reversed", "straight": 5.1, "pivotSurfaceIndex": 1},
        {"key": "out", "class": "LevelTerrainLink", "pivotSurfaceIndex": 1, "widthIn": 8},
        {"key": "wide", "straight": 2.7},
        {"key": "aside", "straight": 3.3, "width": 4, "at": [0.25, 0.5]},
        {"key": "turned", "straight": 2.1, "pivotSurfaceIndex": 1},
        {"key": "cap", "class": "LevelTerrainEdge"})");
    for (const AuthoredLevel::Entry& entry : level.entries) {
        SCOPED_TRACE(entry.key);
        if (entry.parentKey.empty()) continue;
        ExpectSeamless(*entry.item.As<LevelTerrainPiece>(),
                       ItemOf<LevelTerrainPiece>(level, entry.parentKey));
    }
}

TEST_F(LevelItemTest, TheTopSpansTheStripWhereverTheBackboneRuns) {
    for (const char* const align : {"Left", "Center", "Right"}) {
        const AuthoredLevel level =
            Build(fmt::format(R"({{"straight": 10, "backboneHAlign": "{}"}})", align));
        LevelItem& terrain = ItemOf(level, "#1");
        // The point lies a quarter along a length of 10, at z 2.5, and on the left edge of a strip
        // 4 wide, whichever side the backbone runs on.
        EXPECT_THAT(terrain.GetSurfacePoint(2, {0, 0.25f}, Space::World).position, IsNear({-2, 0, 2.5f}))
            << align;
        // The 7 lies beyond the surface and is held at its end, z 10.
        EXPECT_THAT(terrain.GetSurfacePoint(2, {1, 7}, Space::World).position, IsNear({2, 0, 10})) << align;
        // The far end is seen from outside, where left and right are swapped, so 1 across lies at
        // x -2.
        EXPECT_THAT(terrain.GetSurfacePoint(1, {1, 0}, Space::World).position, IsNear({-2, 0, 10})) << align;
    }
}

TEST_F(LevelItemTest, AnInvalidBackboneKeepsTheLastShape) {
    LevelTerrain& terrain = Spawn<LevelTerrain>();
    // Changing only the x wave leaves a backbone that isn't valid. The refresh must then warn and
    // keep the shape it had, which still ends at z 4.
    terrain.backbone.xWave = WaveType::CircleCos;
    terrain.Refresh();
    EXPECT_TRUE(terrain.editorWarningInvalidBackbone);
    EXPECT_EQ(CountLogged("Backbone not valid for 'Terrain 1'"), 1);
    EXPECT_THAT(terrain.GetVisualAnchoringPoint(1).position, IsNear({0, 0, 4}));
}

TEST_F(LevelItemTest, ChildrenFollowUnlessLocked) {
    const AuthoredLevel level = Build(R"({"key": "a", "turn": [90, 10]}, {"key": "b"}, {"key": "c"})");
    LevelItem& a = ItemOf(level, "a");
    LevelItem& c = ItemOf(level, "c");
    a.offsetPosition = {1, 2, 3};
    level.controller->Refresh();
    // The turn ends at (10, 0, 10) facing right, the offset moves that to (11, 2, 13), and "b"
    // adds 4 along x.
    const Vec3 place{15, 2, 13};
    EXPECT_THAT(PlaceOf(c), IsNear(place));

    // With the lock set, moving "a" back to its old place must leave its descendants where they
    // are.
    a.lockChildrenPosition = true;
    a.offsetPosition = {};
    level.controller->Refresh();
    EXPECT_THAT(PlaceOf(c), IsNear(place));

    const Vec3 farEnd = c.GetVisualAnchoringPoint(1).position;
    // Choosing another anchor and then another pivot changes what the position is measured from.
    // The piece itself may not move, so both of its ends are compared with their earlier places.
    c.SetParentAchoringPoint(ItemOf(level, "b"), 2, {0.2f, 0.2f}, true, false);
    c.SetPivot(1, {1, 0.5f}, true, false);
    level.controller->Refresh();
    EXPECT_THAT(c.GetVisualAnchoringPoint(1).position, IsNear(farEnd));
    EXPECT_THAT(c.GetVisualAnchoringPoint(0).position, IsNear(place));
}

TEST_F(LevelItemTest, ACopyHangsBesideItsOriginalWithoutItsChildren) {
    const AuthoredLevel level = Build(R"({"key": "a"}, {"key": "b", "straight": 9}, {"key": "c"})");
    LevelTerrain& b = ItemOf<LevelTerrain>(level, "b");
    LevelTerrain& copy = *b.GetGameObject().Clone().GetComponent<LevelTerrain>();
    level.controller->Refresh();
    // "b" ends at 4 + 9 = 13, and the copy stands one unit off on each axis so that it doesn't
    // hide the original.
    EXPECT_THAT(copy.GetVisualAnchoringPoint(1).position, IsNear({1, 1, 14}));
    EXPECT_TRUE(copy.GetAnchoredChildren().empty());
    // A shared mesh would let a change to one piece reshape the other.
    EXPECT_NE(copy.meshForRenderer, b.meshForRenderer);
    EXPECT_TRUE(ItemOf(level, "a").HasChild(copy));

    Scene::DestroyImmediate(copy.GetGameObject());
    EXPECT_EQ(ItemOf(level, "a").GetAnchoredChildren().size(), 1u);
}

TEST_F(LevelItemTest, ARefreshRepairsTheTreeAndRefusesACycle) {
    const AuthoredLevel level =
        Build(R"({"key": "a"}, {"key": "b"}, {"key": "c"}, {"key": "lone", "parent": ""})");
    const Ref<LevelItem> a = ItemOf(level, "a"), b = ItemOf(level, "b"), c = ItemOf(level, "c");
    // Adds four wrong children to "a": a null, "b" a second time, the grandchild "c", and "lone",
    // which has no parent. With "c" missing from "b", that makes the five repairs counted below.
    // The parent link decides, and the child lists are brought into line with it.
    for (const Ref<LevelItem>& wrong : {Ref<LevelItem>(), b, c, level.Find("lone")->item})
        a->AddAnchoredChild(wrong);
    b->RemoveAnchoredChild(c);
    level.controller->Refresh();
    EXPECT_THAT(a->GetAnchoredChildren(), ElementsAre(b));
    EXPECT_THAT(b->GetAnchoredChildren(), ElementsAre(c));
    EXPECT_EQ(CountLogged("(fixed)"), 5);

    ExpectError("Children inception detected");
    // Closes the ring a, b, c. The refresh has to report it and return, where simply following the
    // children would not end.
    a->anchorParent = c;
    level.controller->Refresh();
}

TEST_F(LevelItemTest, PointsAreNumberedAndRegisteredAlongTheTree) {
    const AuthoredLevel level =
        Build(R"({"key": "a"}, {"key": "b"}, {"key": "far", "class": "LevelSpawnpoint"},
        {"key": "near", "class": "LevelSpawnpoint", "parent": "a"})");
    // "near" comes later in the file but hangs on the earlier piece, and the numbers follow the
    // tree.
    EXPECT_EQ(ItemOf(level, "near").GetName(), "SP 1");
    EXPECT_EQ(ItemOf(level, "far").GetName(), "SP 2");
    level.controller->PrepareForGame();
    // The names count from 1 and the index from 0. "near" stands in the middle of "a", at z 2.
    EXPECT_NEAR(level.controller->GetComponent<Level>()->GetSpawnPointByIndex(0).position.z, 2.0f, 0.01f);
}

TEST_F(LevelItemTest, AGateIsStretchedToItsSize) {
    const AuthoredLevel level =
        Build(R"({"width": 5}, {"key": "gate", "class": "LevelCheckpointV2", "isSpawnpoint": false})");
    LevelCheckpointV2& item = ItemOf<LevelCheckpointV2>(level, "gate");
    const CheckpointV2& gate = *item.LevelObject()->GetComponent<CheckpointV2>();
    for (int i = 0; i < item.meshForMiddle->VertexCount(); ++i) {
        EXPECT_NEAR(std::abs(item.meshForMiddle->vertices[i].x), 2.09f, 1e-4f);
        // The texture keeps its scale while the mesh is stretched, with two repeats per unit: at x
        // 2.09 the coordinate is 4.18.
        EXPECT_NEAR(item.meshForMiddle->uv[i].x, 2.0f * item.meshForMiddle->vertices[i].x, 1e-4f);
    }
    EXPECT_THAT(gate.bobyEndLeft->GetTransform().GetPosition(), IsNear({-2.09f, 0, 2}));
    // The trigger covers the full track width of 5, beyond the middle part, so nobody can pass
    // beside it.
    EXPECT_NEAR(gate.triggerCollider->WorldBounds().Size().x, 5.0f, 1e-3f);
    EXPECT_FALSE(gate.bobySpawnpoint->IsActiveSelf());

    ExpectError("CP 1 V2  LevelObject not created");
    // Without its side mesh the gate can't be created, and the level must then list no checkpoint
    // instead of an empty entry.
    item.originalMeshSide = nullptr;
    level.controller->Refresh();
    level.controller->PrepareForGame();
    EXPECT_TRUE(level.controller->GetComponent<Level>()->checkpointsV2.empty());
}

TEST_F(LevelItemTest, PreparedTerrainKeepsItsKindOfGround) {
    const AuthoredLevel level =
        Build(R"({"appearance": "Ramp", "width": 5}, {"class": "LevelTerrainSlippery"},
        {"class": "LevelTerrainTemporaryLink", "fadeTime": 0.7})");
    level.controller->PrepareForGame();
    const GameObject& ramp = *GameObject::Find("Terrain Ramp");
    const GameObject& ice = *GameObject::Find("TerrainSlippery");
    EXPECT_EQ(ramp.GetComponent<RampTerrain>()->renderer, ramp.GetComponent<Renderer>());
    EXPECT_EQ(ice.tag, "Slippery");
    // Compared with the ramp and not with a number, so the friction values can be tuned freely.
    EXPECT_LT(ice.GetComponent<Collider>()->material->staticFriction,
              ramp.GetComponent<Collider>()->material->staticFriction);
    EXPECT_EQ(GameObject::Find("TerrainTemporaryLink")->GetComponent<TemporaryTerrain>()->fadeTime, 0.7f);
    EXPECT_EQ(level.controller->customMeshes.size(), 6u);
    EXPECT_EQ(level.controller->GetObjectCount(), 5);
}

TEST_F(LevelItemTest, TerrainCanBePackedIntoOneMesh) {
    const AuthoredLevel level = Build(R"({"straight": 5}, {"straight": 7})");
    // Find returns the same object until its name changes, so the loop below renames the pieces
    // one by one and ends when none is left.
    level.controller->PrepareForGame();
    while (const Ref<GameObject> terrain = GameObject::Find("Terrain Normal")) terrain->name = "Terrain";
    level.controller->CombineTerrain();
    const auto renderers = Scene::FindComponents<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->sharedMaterials.size(), 4u);
    // The two pieces lie end to end, 5 + 7 = 12. Only the drawing is merged, and each piece keeps
    // its own collider.
    EXPECT_NEAR(renderers[0]->GetBounds().Size().z, 12.0f, 1e-3f);
    EXPECT_EQ(Scene::FindComponents<MeshCollider>().size(), 2u);
}

}  // namespace
}  // namespace Brimo
