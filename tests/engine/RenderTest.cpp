/*
 * Draws small scenes and checks them in two ways: by the colour of a pixel and by the counts that
 * Graphics keeps for the last frame. The fixture supplies a 160 by 120 screen, a camera at the
 * origin that looks along +z over a blue background, and a red unlit material. Tests place squares
 * with Put, read a colour with SeenAt and compare it with Shows, so blue mostly means that nothing
 * was drawn there. Counts are read right after DrawFrame, because SeenAt captures a picture of its
 * own.
 */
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
    // Seen from -z with x to the right, the corners run clockwise, and both triangles below follow
    // that order. Reversing it would turn the front away from the camera.
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
    mesh->RecalculateNormals();
    return mesh;
}

// Compares red, green and blue as one distance and ignores alpha. The limit of 0.03 is about 7
// steps of 255, enough for rounding: 0.5 stored as 128 reads back as 0.502.
MATCHER_P(Shows, color, "") {
    const Color off = arg - color;
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return Math::Length(Vec3(off.r, off.g, off.b)) < 0.03f;
}

class RenderTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the camera already exists here.
    RenderTest() {
        Screen::Set(160, 120);
        camera.backgroundColor = Colors::blue;
    }

    // Leaves the square unrotated, so it faces a camera that looks along +z from in front of it.
    // All squares placed this way share one mesh, which matters to tests that count draw calls.
    MeshRenderer& Put(Vec3 position, std::shared_ptr<Material> material) {
        GameObject& object = GameObject::Create("Square");
        object.GetTransform().SetPosition(position);
        return MeshRenderer::AddTo(object, square, {std::move(material)});
    }

    // Projects the point with the main camera and reads the pixel there from a fresh capture, so
    // changes made since the last frame show. The point must lie within the view, or the pixel
    // falls outside the picture. It tells what is seen in that direction, which may be something
    // nearer than the point.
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
    // The point is right of and above the axis of the camera, hence beyond the middle pixel (80,
    // 60) in both projections.
    const Vec3 point = camera.GetTransform().TransformPoint({1, 2, 9});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(pixel.x > 80 && pixel.y > 60);
        // The z of the pixel carries the depth; without it the way back to the world point would
        // not be determined.
        EXPECT_THAT(camera.ScreenToWorldPoint(pixel), IsNear(point));
        const Ray ray = camera.ScreenPointToRay(pixel);
        // The distance is measured from the origin of the ray, not from the camera, because the
        // rays of an orthographic view start at different places. It also relies on a direction of
        // length 1.
        EXPECT_THAT(ray.At(Math::Distance(ray.origin, point)), IsNear(point, 1e-3f));
    }
}

TEST_F(RenderTest, ShowsFrontsOnlyEvenInAMirror) {
    Transform& transform = Put({2, 1, 6}, red).GetTransform();
    EXPECT_THAT(SeenAt({2, 1, 6}), Shows(Colors::red));
    // The opposite corner must stay empty, which shows that the picture is not turned over.
    EXPECT_THAT(SeenAt({-2, -1, 6}), Shows(Colors::blue));
    // A negative scale on one axis reverses the winding of the triangles, so the culling has to be
    // reversed with it.
    transform.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt({2, 1, 6}), Shows(Colors::red));
    // Turned round, the mirrored square shows its back and must vanish; drawing both sides would
    // pass the check before this one but not this.
    transform.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(SeenAt({2, 1, 6}), Shows(Colors::blue));
}

TEST_F(RenderTest, BlendsFromFarToNearUnlessOrdered) {
    Put({0, 0, 4}, Material::Create(Shaders::transparent, Colors::red.WithAlpha(0.5f)));
    // Created after the nearer one, so drawing in order of creation would paint this green over
    // the red.
    MeshRenderer& far = Put({0, 0, 6}, Material::Create(Shaders::transparent, Colors::green));
    // Green goes down first, then half red: 0.5 * (1, 0, 0) + 0.5 * (0, 1, 0) = (0.5, 0.5, 0).
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Color{0.5f, 0.5f, 0}));
    // The higher order is drawn last despite its distance. The nearer square must not have written
    // depth, or it would hide the green.
    far.sortingOrder = 1;
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Colors::green));
}

TEST_F(RenderTest, OwnMaterialsClipWithoutTouchingTheSharedOne) {
    Put({-2, 0, 6}, red);
    MeshRenderer& renderer = Put({2, 0, 6}, red);
    // GetMaterial gives this renderer its own copy, and the second call must return that same
    // copy, or the plane and the switch would land on different materials. The plane (0, 1, 0, 0)
    // keeps what has y above 0.
    renderer.GetMaterial()->SetVector("_ClipPlane", {0, 1, 0, 0});
    renderer.GetMaterial()->SetInt("_Clip", 1);
    EXPECT_THAT(SeenAt({2, 0.5f, 6}), Shows(Colors::red));
    EXPECT_THAT(SeenAt({2, -0.5f, 6}), Shows(Colors::blue));
    EXPECT_THAT(SeenAt({-2, -0.5f, 6}), Shows(Colors::red));
}

TEST_F(RenderTest, AShadowTakesItsShareOfTheSun) {
    // Without ambient light the sun is the sole source, so the shadowed part shows exactly the
    // share that is left.
    RenderSettings::ambientLight = Colors::black;
    Spawn<Light>().shadowStrength = 0.4f;
    // Scaled by 4, the wall spans x from -4 to 4, room for a shadowed and an open spot.
    Put({0, 0, 8}, Material::Create(Shaders::lit)).GetTransform().SetLocalScale(Vec3(4));
    MeshRenderer& caster = Put({2, 0, 5}, nullptr);
    caster.shadowsOnly = true;
    // Its back is towards the light now, and it must cast a shadow all the same.
    caster.GetTransform().SetEulerAngles({0, 180, 0});
    // A strength of 0.4 takes away 0.4 of the light and leaves 0.6 of white.
    EXPECT_THAT(SeenAt({2, 0, 8}), Shows(Colors::white * 0.6f));
    EXPECT_THAT(SeenAt({-2, 0, 8}), Shows(Colors::white));
    caster.castShadows = false;
    EXPECT_THAT(SeenAt({2, 0, 8}), Shows(Colors::white));
}

TEST_F(RenderTest, DrawsOnlyWhatIsInViewAndEqualThingsAtOnce) {
    RenderSettings::skybox = Material::Create(Shaders::sky);
    Graphics::DrawFrame();
    // The sky is measured alone so that its triangles can be taken off the total below.
    const int skyTriangles = Graphics::LastFrame().triangles;

    // One long mesh that runs from behind the camera to far beyond the haze.
    std::vector<CombineEntry> row;
    // 4000 squares of 2 triangles each make 8000 in one mesh.
    for (int z = -2000; z < 2000; ++z) row.push_back({square.get(), 0, Math::TRS({0, 0, z}, {}, Vec3(1))});
    MeshRenderer::AddTo(GameObject::Create("Row"), Mesh::Combine(row, true), {red});
    for (int z = 10; z < 30; ++z) Put({3, 0, z}, red);
    // Behind the camera, so it must not add a draw call.
    Put({0, 0, -5}, Material::Create(Shaders::lit));
    Graphics::DrawFrame();
    // One call for the sky, one for the row and one for the twenty equal squares together.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
    // The twenty squares account for 40 triangles. The rest is the visible stretch of the row, so
    // a mesh of 8000 triangles must be drawn in part, not as a whole.
    EXPECT_THAT(Graphics::LastFrame().triangles - skyTriangles,
                testing::AllOf(testing::Gt(300), testing::Lt(800)));
}

// A piece without some attribute gets its default, and the pieces after it keep their own.
TEST_F(RenderTest, CombiningKeepsEachVertexWithItsOwnAttributes) {
    const auto plain = Square();
    // An empty uv list in the middle piece is the risky case: if it added nothing, the coordinates
    // of the third piece would slide onto the vertices of the second.
    plain->uv.clear();
    const std::array entries{CombineEntry{square.get(), 0, Mat4(1.0f)},
                             CombineEntry{plain.get(), 0, Mat4(1.0f)},
                             CombineEntry{square.get(), 0, Math::TRS({5, 0, 0}, {}, Vec3(1))}};
    const auto combined = Mesh::Combine(entries, true);
    ASSERT_EQ(combined->VertexCount(), 12);
    // 3 pieces of 4 vertices; a list of 8 would mean that the middle piece was skipped.
    ASSERT_EQ(combined->uv.size(), 12u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(combined->uv[i], square->uv[i]);
        EXPECT_EQ(combined->uv[4 + i], Vec2(0.0f));
        EXPECT_EQ(combined->uv[8 + i], square->uv[i]);
        EXPECT_EQ(combined->vertices[8 + i], square->vertices[i] + Vec3(5, 0, 0));
    }
}

TEST_F(RenderTest, OnlyWhatKeepsItsColourInTheHazeIsDrawnBeyondIt) {
    RenderSettings::skybox = Material::Create(Shaders::sky);
    RenderSettings::hazeStart = 10.0f;
    RenderSettings::hazeEnd = 20.0f;
    const auto clear = Material::Create(Shaders::unlit, Colors::green);
    // Keeps part of its own colour at any distance, so it still stands out from the sky beyond the
    // haze.
    clear->SetFloat("_Haze", 0.5f);
    // At 30 it lies past the end of the haze at 20, where plain red can no longer be told from the
    // sky.
    Put({0, 0, 30}, red).GetTransform().SetLocalScale(Vec3(5.0f));
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1) << "the sky alone";
    MeshRenderer& both = Put({0, 0, 40}, red);
    both.GetTransform().SetLocalScale(Vec3(20.0f));
    // With false the two pieces stay separate submeshes, so each takes its own material from the
    // list below.
    both.GetComponent<MeshFilter>()->sharedMesh = Mesh::Combine(
        std::array{CombineEntry{square.get(), 0, Mat4(1.0f)}, CombineEntry{square.get(), 0, Mat4(1.0f)}},
        false);
    both.sharedMaterials = {red, clear};
    Graphics::DrawFrame();
    // The sky and the clear submesh. The red submesh of the same renderer is left out, so the
    // choice is made for each submesh, not for the whole object.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
}

// Far pieces rest in cells that a frame does not visit; each must still be seen as soon as it comes near.
TEST_F(RenderTest, WhatRestsFarAwayIsSeenAsSoonAsItComesIntoView) {
    RenderSettings::hazeStart = 10.0f;
    RenderSettings::hazeEnd = 20.0f;
    // 90 squares, all past the end of the haze, fill the distance.
    for (int z = 100; z < 1000; z += 10) Put({0, 0, z}, red);
    const auto green = Material::Create(Shaders::unlit, Colors::green);
    Transform& carrier = GameObject::Create("Carrier").GetTransform();
    MeshRenderer& carried = Put({0, 0, 0}, green);
    // The child keeps its zero local position and afterwards moves with its carrier alone, so a
    // change in the parent has to reach the place where the child is recorded.
    carried.GetTransform().SetParent(&carrier, Keep::LocalPose);
    MeshRenderer& wanderer = Put({0, 0, 500}, green);
    carrier.SetPosition({0, 0, 700});

    // The second round shows that pieces which came near and went away again can be brought back
    // once more.
    for (int round = 0; round < 2; ++round) {
        Graphics::DrawFrame();
        // Time for everything out of reach to settle before the next move.
        RunFrames(60);
        EXPECT_THAT(SeenAt({-2, 0, 8}), Shows(Colors::blue)) << "round " << round;

        wanderer.GetTransform().SetPosition({-2, 0, 8});
        carrier.SetPosition({2, 0, 8});
        // Both are looked for with no frame run since the move. At depth 8 they are nearer than
        // the start of the haze, so their green is pure.
        EXPECT_THAT(SeenAt({-2, 0, 8}), Shows(Colors::green)) << "round " << round;
        EXPECT_THAT(SeenAt({2, 0, 8}), Shows(Colors::green)) << "round " << round;
        RunFrames(60);
        Graphics::DrawFrame();

        wanderer.GetTransform().SetPosition({0, 0, 500});
        carrier.SetPosition({0, 0, 700});
    }
}

TEST_F(RenderTest, ATextureShowsAnotherCameraAndFollowsEdits) {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->filterMode = FilterMode::Point;
    SpriteRenderer& sprite = Spawn<SpriteRenderer>();
    // At 1 pixel per unit the sprite is 2 units wide and centred, so pixel (1, 1) covers x and y
    // from 0 to 1 and (0.5, 0.5) is its middle.
    sprite.sprite = Sprite::Create(texture, 1.0f);
    sprite.GetTransform().SetPosition({0, 0, 4});
    // A new texture is transparent. This capture also draws the texture once, so the edit that
    // follows must reach one already in use.
    EXPECT_THAT(SeenAt({0.5f, 0.5f, 4}), Shows(Colors::blue));
    texture->SetPixel(1, 1, Colors::green);
    EXPECT_THAT(SeenAt({0.5f, 0.5f, 4}), Shows(Colors::green));
    EXPECT_THAT(SeenAt({0.5f, -0.5f, 4}), Shows(Colors::blue));

    Camera& other = Spawn<Camera>();
    other.targetTexture = std::make_shared<RenderTexture>(32, 32);
    other.targetTexture->antiAliasing = 4;
    other.cullingMask = MaskOfLayer(3);
    camera.cullingMask = MaskOfLayer(0);
    // On layer 3 the square is visible to the other camera alone; red can reach the screen only by
    // way of the sprite.
    Put({0, 0, 1}, red).GetGameObject().SetLayer(3);
    sprite.sprite = Sprite::Create(other.targetTexture, 16.0f);
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Colors::red));
    // 32 pixels at 16 per unit give a width of 2, so x 2 lies outside the sprite.
    EXPECT_THAT(SeenAt({2, 0, 4}), Shows(Colors::blue));
}

TEST_F(RenderTest, LargePicturesOutOfSightGiveWayWithoutLeavingTheirPixels) {
    // As large as a panorama or a backdrop, which are dropped from the GPU once out of sight.
    constexpr int side = 1024;
    const auto picture = [&](const char* path, Color32 color) {
        auto texture = std::make_shared<Texture>(side, side);
        texture->resourcePath = path;
        texture->hasMipMaps = false;
        const std::vector<std::uint8_t> row = [&] {
            std::vector<std::uint8_t> bytes;
            for (int x = 0; x < side; ++x) bytes.insert(bytes.end(), {color.r, color.g, color.b, color.a});
            return bytes;
        }();
        // The rows go in one by one: 1024 pixels of 4 bytes are 4096 bytes a row.
        for (int y = 0; y < side; ++y) texture->SetRegion(0, y, side, 1, row);
        return texture;
    };
    const auto green = picture("Green", {0, 255, 0, 255});
    const auto yellow = picture("Yellow", {255, 255, 0, 255});
    // Of another shape, which cannot take over the storage of either.
    const auto tall = std::make_shared<Texture>(side / 2, side * 4);
    tall->resourcePath = "Tall";
    const auto material = Material::Create(Shaders::unlit, Colors::white);
    Put({0, 0, 4}, material);
    // Green comes back at the end, after the other two have been shown in its place, so its pixels
    // must have been kept outside the GPU.
    for (const auto& [texture, color] : {std::pair(green, Colors::green), std::pair(yellow, Colors::yellow),
                                         std::pair(tall, Colors::black), std::pair(green, Colors::green)}) {
        material->SetTexture("_MainTex", texture);
        // Frames in which just this picture is in use, so the others count as out of sight.
        RunFrames(3);
        EXPECT_THAT(SeenAt({0, 0, 4}), Shows(color)) << texture->resourcePath;
    }
}

TEST_F(RenderTest, APictureLetGoOfIsUploadedAgainWhenNextDrawn) {
    auto picture = std::make_shared<Texture>(2, 2);
    picture->filterMode = FilterMode::Point;
    picture->SetPixel(1, 1, Colors::green);
    SpriteRenderer& sprite = Spawn<SpriteRenderer>();
    sprite.sprite = Sprite::Create(picture, 1.0f);
    sprite.GetTransform().SetPosition({0, 0, 4});
    EXPECT_THAT(SeenAt({0.5f, 0.5f, 4}), Shows(Colors::green));
    picture->ReleaseGpuCopy();
    // Proves that the copy is gone; otherwise the next check could pass without a new upload.
    EXPECT_FALSE(picture->gpu.data);
    EXPECT_THAT(SeenAt({0.5f, 0.5f, 4}), Shows(Colors::green));
    EXPECT_THAT(SeenAt({0.5f, -0.5f, 4}), Shows(Colors::blue));

    // What a camera drew lives only on the GPU, and stays.
    Camera& other = Spawn<Camera>();
    other.targetTexture = std::make_shared<RenderTexture>(32, 32);
    other.backgroundColor = Colors::red;
    other.cullingMask = MaskOfLayer(3);
    camera.cullingMask = MaskOfLayer(0);
    sprite.sprite = Sprite::Create(other.targetTexture, 16.0f);
    EXPECT_THAT(SeenAt({0, 0, 4}), Shows(Colors::red));
    other.targetTexture->ReleaseGpuCopy();
    EXPECT_TRUE(other.targetTexture->gpu.data);
}

TEST_F(RenderTest, AFarPictureShowsItsMipmaps) {
    // Columns one pixel wide, which only the smaller levels blend.
    for (const Vec2& size : {Vec2(64, 64), Vec2(16, 128), Vec2(48, 24)}) {
        auto stripes = std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
        for (int y = 0; y < stripes->Height(); ++y) {
            for (int x = 0; x < stripes->Width(); ++x)
                stripes->SetPixel(x, y, x % 2 == 0 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255});
        }
        const Ref<GameObject> far =
            Put({0, 0, 60}, Material::Create(Shaders::unlit, Colors::white, stripes)).GetGameObject();
        // Equal numbers of white and black columns average to 0.5. Without the smaller levels the
        // pixel would hit a single column and be white or black.
        EXPECT_THAT(SeenAt({0, 0, 60}), Shows(Color(0.5f, 0.5f, 0.5f))) << size.x << "x" << size.y;
        // Removed at once, as the next square takes the same place.
        Scene::DestroyImmediate(far);
    }
}

TEST_F(RenderTest, APreparedSceneCompilesNothingLater) {
    const auto material =
        Material::Create(Shaders::litTransparent, Colors::white, std::make_shared<Texture>(4, 4));
    // Switches on many features together, so the material needs a program that plain materials do
    // not.
    for (const char* property : {"_Gloss", "_Rim", "_Glow", "_Emission", "_Saturation", "_Clip", "_Haze"})
        material->SetFloat(property, 1);
    material->SetTexture("_OverlayTex", material->GetTexture());
    GameObject& object = Put({0, 0, 5}, material).GetGameObject();
    // Hidden during the preparation, so PrepareScene has to take in inactive objects too.
    object.SetActive(false);
    Graphics::PrepareScene();
    Graphics::DrawFrame();
    object.SetActive(true);
    Graphics::DrawFrame();
    // Shows that the object was really drawn; with no draw, the zero below would mean nothing.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_EQ(Graphics::LastFrame().shadersCompiled, 0);
}

// Materials that differ only in their values are warmed by one draw; each of their pictures still goes up.
TEST_F(RenderTest, PreparingUploadsThePicturesOfEveryMaterial) {
    const std::array pictures{std::make_shared<Texture>(4, 4), std::make_shared<Texture>(8, 8)};
    // The first picture belongs to an unlit and a lit material, and the second to one that differs
    // from another just in colour and picture.
    for (const auto& material : {red, Material::Create(Shaders::unlit, Colors::green),
                                 Material::Create(Shaders::unlit, Colors::white, pictures[0]),
                                 Material::Create(Shaders::unlit, Colors::green, pictures[1]),
                                 Material::Create(Shaders::lit, Colors::green, pictures[0])})
        Put({0, 0, 5}, material).GetGameObject().SetActive(false);
    Graphics::PrepareScene();
    // Every square is inactive, so this frame draws none of them and the uploads must stem from
    // the preparation.
    Graphics::DrawFrame();
    for (const auto& picture : pictures) EXPECT_TRUE(picture->gpu.data);
}

TEST_F(RenderTest, GlowAndEmissionNeedNoProgramOfTheirOwn) {
    const auto plain = Material::Create(Shaders::lit, Color(0.5f, 0.5f, 0.5f, 1.0f));
    Put({-1.5f, 0, 5}, plain);
    Graphics::PrepareScene();
    Graphics::DrawFrame();
    // Copied after the preparation, so the program in use has been compiled for the plain material
    // alone.
    const auto glowing = plain->Copy();
    glowing->SetFloat("_Glow", 1);
    glowing->SetColor("_Emission", Color(0.5f, 0.0f, 0.0f, 0.0f));
    Put({1.5f, 0, 5}, glowing);
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().shadersCompiled, 0);
    const Color lit = SeenAt({-1.5f, 0, 5});
    // The plain square serves as the measure, so no light values are assumed: emission adds 0.5 to
    // red, capped at 1, and leaves the rest.
    EXPECT_THAT(SeenAt({1.5f, 0, 5}), Shows(Color(std::min(lit.r + 0.5f, 1.0f), lit.g, lit.b)));
}

// A large picture goes up in bands of rows; each must land in its place.
TEST_F(RenderTest, APictureOfManyBandsArrivesWhole) {
    constexpr int width = 1024, height = 1024;
    const auto picture = std::make_shared<Texture>(width, height);
    picture->filterMode = FilterMode::Point;
    std::vector<std::uint8_t> row(width * 4);
    for (int y = 0; y < height; ++y) {
        // Rows 0 to 255 are red, 256 to 767 green and 768 to 1023 blue.
        const Color32 color = y < height / 4       ? Colors::red
                              : y < height * 3 / 4 ? Colors::green
                                                   : Colors::blue;
        for (int x = 0; x < width; ++x)
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, &row[x * 4]);
        picture->SetRegion(0, y, width, 1, row);
    }
    // Blue is one of the colours of the picture, so the usual background could hide a missing
    // band.
    camera.backgroundColor = Colors::black;
    Put({0, 0, 5}, Material::Create(Shaders::unlit, Colors::white, picture));
    // The square runs from y -1 to 1, so -0.75 is an eighth of the way up, row 128; 0 is row 512
    // and 0.75 is row 896.
    EXPECT_THAT(SeenAt({0, -0.75f, 5}), Shows(Colors::red));
    EXPECT_THAT(SeenAt({0, 0, 5}), Shows(Colors::green));
    EXPECT_THAT(SeenAt({0, 0.75f, 5}), Shows(Colors::blue));
}

TEST_F(RenderTest, JoinedPiecesStillMoveHideAndChangeByThemselves) {
    std::vector<Ref<MeshRenderer>> pieces;
    for (int i = 0; i < 4; ++i) {
        pieces.push_back(Put({3 * i - 4, 0, 10}, red));
        // Each piece gets its own mesh, so they cannot be drawn together as copies of one mesh;
        // the single call below must come from joining them.
        pieces.back()->GetComponent<MeshFilter>()->sharedMesh = Square();
    }
    Graphics::PrepareScene();
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);

    // One change for each of the first three pieces, while the last stays as it was and must not
    // vanish with them.
    pieces[0]->GetTransform().Translate(Dir::up * 3.0f);
    pieces[1]->SetEnabled(false);
    pieces[2]->GetMaterial()->SetColor("_Color", Colors::green);
    EXPECT_THAT(SeenAt({-4, 3, 10}), Shows(Colors::red));
    // The old place must be empty, or the joined mesh would still hold the moved piece.
    EXPECT_THAT(SeenAt({-4, 0, 10}), Shows(Colors::blue));
    EXPECT_THAT(SeenAt({-1, 0, 10}), Shows(Colors::blue));
    EXPECT_THAT(SeenAt({2, 0, 10}), Shows(Colors::green));
    EXPECT_THAT(SeenAt({5, 0, 10}), Shows(Colors::red));
}

TEST_F(RenderTest, PiecesWithOwnCopiesOfAMaterialAreJoinedAsOne) {
    const auto green = Material::Create(Shaders::unlit, Colors::green);
    for (int i = 0; i < 4; ++i) {
        MeshRenderer& piece = Put({3 * i - 4, 0, 10}, i % 2 == 0 ? red : green);
        piece.GetComponent<MeshFilter>()->sharedMesh = Square();
        // Called for its effect: the even pieces now hold separate copies of red with equal
        // values.
        if (i % 2 == 0) piece.GetMaterial();
    }
    Graphics::PrepareScene();
    Graphics::DrawFrame();
    // One call for each colour, so materials are compared by their values and not by identity.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
    EXPECT_THAT(SeenAt({-4, 0, 10}), Shows(Colors::red));
    EXPECT_THAT(SeenAt({-1, 0, 10}), Shows(Colors::green));
}

TEST_F(RenderTest, BrokenAssetsAreLoggedAndLeftOut) {
    // Expected errors are announced before the assets that cause them are drawn.
    ExpectError("No Such Shader");
    ExpectError("malformed");
    Put({0, 0, 5}, Material::Create("No Such Shader"));
    const auto broken = Square();
    // The square has vertices 0 to 3, so index 99 points past the end.
    broken->subMeshes[0][0] = 99;
    Put({0, 0, 4}, red).GetComponent<MeshFilter>()->sharedMesh = broken;
    // Both squares lie on this line of sight, so blue means that neither was drawn.
    EXPECT_THAT(SeenAt({0, 0, 5}), Shows(Colors::blue));
}

TEST_F(RenderTest, ABurstLivesOutItsScaledLifetimeAndRemovesItself) {
    const Ref<ParticleSystem> system = Spawn<ParticleSystem>();
    system->loop = false;
    // With no duration and no rate, the burst is the sole source of particles.
    system->duration = system->rate = 0;
    system->burst = 500;
    system->startLifetimeMultiplier = 0.5f;
    system->destroyWhenDone = true;
    RunSeconds(0.4);
    // The burst of 500 is cut to the limit of the system, and at 0.4 seconds none has died yet.
    EXPECT_EQ(system->ParticleCount(), system->maxParticles);
    RunSeconds(0.2);
    // At 0.6 seconds the last particle is gone and the object with it, which the reference shows
    // by turning false.
    EXPECT_FALSE(system);
}

TEST_F(RenderTest, ALoopOutOfEveryViewRestsAndComesBackSettled) {
    const Vec3 far(5000, 0, 0);
    const auto placed = [&](bool loops) -> ParticleSystem& {
        ParticleSystem& system = Spawn<ParticleSystem>();
        system.GetTransform().SetPosition(far);
        system.loop = loops;
        system.rate = 40.0f;
        return system;
    };
    ParticleSystem& steady = placed(true);
    const ParticleSystem& once = placed(false);
    // Two ways back into view: the camera goes to the system, or the system comes to the camera.
    // The camera goes first, so the system is still far away when the second round begins.
    const std::function<void()> bringsBack[] = {
        [&] { camera.GetTransform().SetPosition(far - Vec3(0, 0, 10)); },
        [&] {
            steady.GetTransform().SetPosition({0, 0, 10});
        }};
    for (const auto& bringBack : bringsBack) {
        camera.GetTransform().SetPosition({});
        RunSeconds(3);
        EXPECT_TRUE(steady.IsResting());
        // A system that does not loop has an end to reach, so it goes on running unseen.
        EXPECT_FALSE(once.IsResting());

        // A copy of the shared generator as it stands before the system comes back.
        Random others = Random::Cosmetic();
        bringBack();
        RunFrames();
        EXPECT_FALSE(steady.IsResting());
        // A second's worth at 40 a second, as if it had never stopped.
        EXPECT_NEAR(steady.ParticleCount(), 40, 3);
        // Equal next numbers show that catching up drew nothing from the shared generator, so
        // coming into view does not alter other random effects.
        EXPECT_EQ(Random::Cosmetic().Next(), others.Next());
    }
}

TEST_F(RenderTest, NoSettingsMakeASystemHoldMoreThanItsLimit) {
    const Ref<ParticleSystem> system = Spawn<ParticleSystem>();
    system->maxParticles = std::numeric_limits<int>::max();
    system->burst = ParticleSystem::particleLimit + 1;
    // So long a life that no particle dies during the test, and the count shows the limit alone.
    system->startLifetime = Vec2(1e9f);
    RunSeconds(0.2);
    EXPECT_EQ(system->ParticleCount(), ParticleSystem::particleLimit);
}

}  // namespace
}  // namespace Brimo
