/*
 * Checks two finishing steps on boxes that share one mesh and one list of materials: merging
 * several objects into one, and scrolling the overlay texture of ramps. Sharing lets the tests
 * compare materials by identity and notice a change to the common originals.
 */
#include "engine/render/MeshRenderer.h"
#include "geometry/LevelCombineMeshesHandler.h"
#include "geometry/RampTerrain.h"
#include "geometry/generators/boxes/GeneratorPushBox.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

class FinishingTest : public EngineTest {
protected:
    FinishingTest() {
        GeneratorPushBox().GenerateMesh(*box);
        for (const char* name : {"Frame", "Panel", "Top"})
            materials.emplace_back(Material::Create(Shaders::lit))->name = name;
    }

    MeshRenderer& AddBox(Vec3 position) {
        GameObject& object = GameObject::Create("Box");
        object.GetTransform().SetPosition(position);
        return MeshRenderer::AddTo(object, box, materials);
    }

    RampTerrain& AddRamp() {
        MeshRenderer& renderer = AddBox({});
        RampTerrain& ramp = renderer.GetGameObject().AddComponent<RampTerrain>();
        ramp.renderer = &renderer;
        return ramp;
    }

    std::shared_ptr<Mesh> box = Mesh::Create();
    Renderer::Materials materials;
};

TEST_F(FinishingTest, CombinedMeshesStayWhereTheyWere) {
    const LevelCombineMeshesHandler::Objects objects{&AddBox({1, 0, 0}).GetGameObject(),
                                                     &AddBox({5, 0, 0}).GetGameObject()};
    const auto merged =
        LevelCombineMeshesHandler::CombineSceneObjects(objects, nullptr, true).GetComponent<MeshRenderer>();
    EXPECT_EQ(merged->GetMesh()->SubMeshCount(), 1);
    EXPECT_THAT(merged->sharedMaterials, testing::ElementsAre(materials[0], materials[1]));

    // The same objects are merged a second time, so the first merge has to leave them usable. With
    // false their submeshes stay apart, and the materials are listed once per object.
    const auto inFirst = LevelCombineMeshesHandler::CombineSceneObjects(objects, objects[0].Get(), false)
                             .GetComponent<MeshRenderer>();
    EXPECT_THAT(inFirst->sharedMaterials,
                testing::ElementsAre(materials[0], materials[1], materials[0], materials[1]));
    // Boxes at x = 1 and 5 centre on 3, even with the result placed under the first box.
    EXPECT_THAT(inFirst->GetBounds().Center(), IsNear(Vec3(3, 0, 0)));
}

TEST_F(FinishingTest, OneRampScrollsAllAndALaterOneTakesOver) {
    RampTerrain& driver = AddRamp();
    const Ref<Renderer> follower = AddRamp().renderer;
    // The list is read afresh at every call, because a ramp scrolls a material other than the
    // shared original, whose offset stays 0.
    const auto offset = [&] { return follower->sharedMaterials[2]->GetTextureOffset("_OverlayTex").y; };
    RunSeconds(0.25);
    EXPECT_NEAR(offset(), 0.75f, 0.03f);
    EXPECT_EQ(materials[2]->GetTextureOffset("_OverlayTex").y, 0.0f);

    Scene::DestroyImmediate(&driver.GetGameObject());
    AddRamp();
    RunSeconds(0.25);
    // The scroll runs at 3 a second and goes on from 0.75: another 0.75 makes 1.5, which wraps to
    // 0.5.
    EXPECT_NEAR(offset(), 0.5f, 0.06f);
}

}  // namespace
}  // namespace Brimo
