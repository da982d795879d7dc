#include <limits>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

/// A square of side 2 that faces -z.
std::shared_ptr<Mesh> Square() {
    auto mesh = Mesh::Create();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
    mesh->RecalculateNormals();
    return mesh;
}

MATCHER_P(Shows, color, "") {
    const Color off = arg - color;
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return Math::Length(Vec3(off.r, off.g, off.b)) < 0.03f;
}

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::Set(160, 120);
        camera.backgroundColor = Colors::blue;
    }

    MeshRenderer& Put(Vec3 position, std::shared_ptr<Material> material) {
        GameObject& object = GameObject::Create("Square");
        object.GetTransform().SetPosition(position);
        return MeshRenderer::AddTo(object, square, {std::move(material)});
    }

    Color SeenAt(Vec3 point) {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        return Graphics::Capture().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
    }

    Camera& camera = Spawn<Camera>();
    const std::shared_ptr<Mesh> square = Square();
    const std::shared_ptr<Material> red = Material::Create(Shaders::unlit, Colors::red);
};

TEST_F(RenderTest, ScreenAndWorldPointsAgree) {
    camera.GetTransform().SetPose({3, 2, 1}, Math::Euler(20, 70, 0));
    const Vec3 point = camera.GetTransform().TransformPoint({1, 2, 9});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(pixel.x > 80 && pixel.y > 60);
        EXPECT_THAT(camera.ScreenToWorldPoint(pixel), IsNear(point));
        const Ray ray = camera.ScreenPointToRay(pixel);
        EXPECT_THAT(ray.At(Math::Distance(ray.origin, point)), IsNear(point, 1e-3f));
    }
}

TEST_F(RenderTest, ShowsFrontsOnlyEvenInAMirror) {
    Transform& transform = Put({2, 1, 6}, red).GetTransform();
    EXPECT_THAT(SeenAt({2, 1, 6}), Shows(Colors::red));
    EXPECT_THAT(SeenAt({-2, -1, 6}), Shows(Colors::blue));
    transform.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt({2, 1, 6}), Shows(Colors::red));
    transform.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(SeenAt({2, 1, 6}), Shows(Colors::blue));
}

TEST_F(RenderTest, BlendsFromFarToNearUnlessOrdered) {
    Put({0, 0, 4}, Material::Create(Shaders::transparent, Colors::red.WithAlpha(0.5f)));
    MeshRenderer& far = Put({0, 0, 6}, Material::Create(Shaders::transparent, Colors::green));
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Color{0.5f, 0.5f, 0}));
    far.sortingOrder = 1;
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Colors::green));
}

TEST_F(RenderTest, OwnMaterialsClipWithoutTouchingTheSharedOne) {
    Put({-2, 0, 6}, red);
    MeshRenderer& renderer = Put({2, 0, 6}, red);
    renderer.GetMaterial()->SetVector("_ClipPlane", {0, 1, 0, 0});
    renderer.GetMaterial()->SetInt("_Clip", 1);
    EXPECT_THAT(SeenAt({2, 0.5f, 6}), Shows(Colors::red));
    EXPECT_THAT(SeenAt({2, -0.5f, 6}), Shows(Colors::blue));
    EXPECT_THAT(SeenAt({-2, -0.5f, 6}), Shows(Colors::red));
}

TEST_F(RenderTest, AShadowTakesItsShareOfTheSun) {
    RenderSettings::ambientLight = Colors::black;
    Spawn<Light>().shadowStrength = 0.4f;
    Put({0, 0, 8}, Material::Create(Shaders::lit)).GetTransform().SetLocalScale(Vec3(4));
    MeshRenderer& caster = Put({2, 0, 5}, nullptr);
    caster.shadowsOnly = true;
    caster.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(SeenAt({2, 0, 8}), Shows(Colors::white * 0.6f));
    EXPECT_THAT(SeenAt({-2, 0, 8}), Shows(Colors::white));
    caster.castShadows = false;
    EXPECT_THAT(SeenAt({2, 0, 8}), Shows(Colors::white));
}

TEST_F(RenderTest, DrawsOnlyWhatIsInViewAndEqualThingsAtOnce) {
    RenderSettings::skybox = Material::Create(Shaders::sky);
    Graphics::DrawFrame();
    const int skyTriangles = Graphics::LastFrame().triangles;

    // One long mesh that runs from behind the camera to far beyond the haze.
    std::vector<CombineEntry> row;
    for (int z = -2000; z < 2000; ++z) row.push_back({square.get(), 0, Math::TRS({0, 0, z}, {}, Vec3(1))});
    MeshRenderer::AddTo(GameObject::Create("Row"), Mesh::Combine(row, true), {red});
    for (int z = 10; z < 30; ++z) Put({3, 0, z}, red);
    Put({0, 0, -5}, Material::Create(Shaders::lit));
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
    EXPECT_THAT(Graphics::LastFrame().triangles - skyTriangles,
                testing::AllOf(testing::Gt(300), testing::Lt(800)));
}

TEST_F(RenderTest, ATextureShowsAnotherCameraAndFollowsEdits) {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->filterMode = FilterMode::Point;
    SpriteRenderer& sprite = Spawn<SpriteRenderer>();
    sprite.sprite = Sprite::Create(texture, 1.0f);
    sprite.GetTransform().SetPosition({0, 0, 4});
    EXPECT_THAT(SeenAt({0.5f, 0.5f, 4}), Shows(Colors::blue));
    texture->SetPixel(1, 1, Colors::green);
    EXPECT_THAT(SeenAt({0.5f, 0.5f, 4}), Shows(Colors::green));
    EXPECT_THAT(SeenAt({0.5f, -0.5f, 4}), Shows(Colors::blue));

    Camera& other = Spawn<Camera>();
    other.targetTexture = std::make_shared<RenderTexture>(32, 32);
    other.targetTexture->antiAliasing = 4;
    other.cullingMask = MaskOfLayer(3);
    camera.cullingMask = MaskOfLayer(0);
    Put({0, 0, 1}, red).GetGameObject().SetLayer(3);
    sprite.sprite = Sprite::Create(other.targetTexture, 16.0f);
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Colors::red));
    EXPECT_THAT(SeenAt({2, 0, 4}), Shows(Colors::blue));
}

TEST_F(RenderTest, APreparedSceneCompilesNothingLater) {
    const auto material =
        Material::Create(Shaders::litTransparent, Colors::white, std::make_shared<Texture>(4, 4));
    for (const char* property : {"_Gloss", "_Rim", "_Glow", "_Emission", "_Saturation", "_Clip", "_Haze"})
        material->SetFloat(property, 1);
    material->SetTexture("_OverlayTex", material->GetTexture());
    GameObject& object = Put({0, 0, 5}, material).GetGameObject();
    object.SetActive(false);
    Graphics::PrepareScene();
    Graphics::DrawFrame();
    object.SetActive(true);
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_EQ(Graphics::LastFrame().shadersCompiled, 0);
}

TEST_F(RenderTest, JoinedPiecesStillMoveHideAndChangeByThemselves) {
    std::vector<Ref<MeshRenderer>> pieces;
    for (int i = 0; i < 4; ++i) {
        pieces.push_back(Put({3 * i - 4, 0, 10}, red));
        pieces.back()->GetComponent<MeshFilter>()->sharedMesh = Square();
    }
    Graphics::PrepareScene();
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);

    pieces[0]->GetTransform().Translate(Dir::up * 3.0f);
    pieces[1]->SetEnabled(false);
    pieces[2]->GetMaterial()->SetColor("_Color", Colors::green);
    EXPECT_THAT(SeenAt({-4, 3, 10}), Shows(Colors::red));
    EXPECT_THAT(SeenAt({-4, 0, 10}), Shows(Colors::blue));
    EXPECT_THAT(SeenAt({-1, 0, 10}), Shows(Colors::blue));
    EXPECT_THAT(SeenAt({2, 0, 10}), Shows(Colors::green));
    EXPECT_THAT(SeenAt({5, 0, 10}), Shows(Colors::red));
}

TEST_F(RenderTest, BrokenAssetsAreLoggedAndLeftOut) {
    ExpectError("No Such Shader");
    ExpectError("malformed");
    Put({0, 0, 5}, Material::Create("No Such Shader"));
    const auto broken = Square();
    broken->subMeshes[0][0] = 99;
    Put({0, 0, 4}, red).GetComponent<MeshFilter>()->sharedMesh = broken;
    EXPECT_THAT(SeenAt({0, 0, 5}), Shows(Colors::blue));
}

TEST_F(RenderTest, ABurstLivesOutItsScaledLifetimeAndRemovesItself) {
    const Ref<ParticleSystem> system = Spawn<ParticleSystem>();
    system->loop = false;
    system->duration = system->rate = 0;
    system->burst = 500;
    system->startLifetimeMultiplier = 0.5f;
    system->destroyWhenDone = true;
    RunSeconds(0.4);
    EXPECT_EQ(system->ParticleCount(), system->maxParticles);
    RunSeconds(0.2);
    EXPECT_FALSE(system);
}

TEST_F(RenderTest, NoSettingsMakeASystemHoldMoreThanItsLimit) {
    const Ref<ParticleSystem> system = Spawn<ParticleSystem>();
    system->maxParticles = std::numeric_limits<int>::max();
    system->burst = ParticleSystem::particleLimit + 1;
    system->startLifetime = Vec2(1e9f);
    RunSeconds(0.2);
    EXPECT_EQ(system->ParticleCount(), ParticleSystem::particleLimit);
}

}  // namespace
}  // namespace Brimo
