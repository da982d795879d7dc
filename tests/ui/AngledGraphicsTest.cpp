/*
 * Draws slanted images, bars and windows on a small screen and checks captured pixels, and reads
 * mesh vertices or material values where pixels would not tell. Graphics are placed from the
 * bottom left corner, so the positions given to Add can be read as pixel coordinates. The cases
 * cover leaning sides, filling, pattern tiling, sizes of zero and a component that alters the
 * mesh.
 */
#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/GameTest.h"
#include "ui/angled/UIAngledImage.h"
#include "ui/angled/UIAngledProgress.h"
#include "ui/angled/UIAngledWindow.h"
#include "ui/angled/WidthAndHeightAsUV1.h"

namespace Brimo {

namespace {

/// A black screen with one pixel to a unit.
class AngledGraphicsTest : public GameTest {
protected:
    AngledGraphicsTest() {
        Screen::Set(400, 300);
        root.AddComponent<Canvas>().referenceHeight = 0;
        root.AddComponent<Image>().color = Colors::black;
    }

    template <class T>
    T& Add(Vec2 position, Vec2 size) {
        GameObject& child = root.AddChild<RectTransform>("Graphic");
        RectTransform::Of(child).Place(Anchor::bottomLeft, position, size);
        return child.AddComponent<T>();
    }
    static BatchVertex FirstVertex(Graphic& graphic) {
        BatchList mesh;
        graphic.BuildMesh(mesh);
        // Throws if the graphic built no vertices, so an empty mesh fails the test at this point.
        return mesh.vertices.at(0);
    }

    GameObject& root = GameObject::Create<RectTransform>("Canvas");
};

TEST_F(AngledGraphicsTest, SidesLeanEachItsOwnWayAndABarFillsAtAnyScale) {
    UIAngledImage& image = Add<UIAngledImage>({0, 0}, {200, 40});
    image.cutSizeLeft = 3;
    image.cutRightSlashRight = false;
    UIAngledProgress& bar = Add<UIAngledProgress>({0, 100}, {400, 40});
    bar.GetTransform().SetLocalScale(Vec3(0.5f));
    bar.fillValue = 0.5f;
    bar.backgroundColor = Colors::red;
    RunFrames();

    const Texture picture = Graphics::Capture();
    // Near the bottom both sides are filled and near the top both are empty, so the left and right
    // edges lean towards each other.
    for (const int x : {20, 180}) {
        EXPECT_GT(picture.GetPixel(x, 5).r, 200);
        EXPECT_EQ(picture.GetPixel(x, 35).r, 0);
    }
    // At half scale the 400 units cover 200 pixels, and half filled puts the border at 100. Pixel
    // 90 is therefore filled and 110 is background.
    EXPECT_EQ(picture.GetPixel(90, 110), Color32(bar.fillColor));
    EXPECT_EQ(picture.GetPixel(110, 110), Color32(Colors::red));
    EXPECT_FLOAT_EQ(FirstVertex(bar).extra[1].r, 2);

    bar.fillValue = 1.7f;
    RunFrames();
    // The value is limited to 1 in the field itself, not just in what is drawn.
    EXPECT_EQ(bar.fillValue, 1);
}

TEST_F(AngledGraphicsTest, AWindowTilesItsPatternOverItsBackground) {
    UIAngledWindow& window = Add<UIAngledWindow>({0, 0}, {400, 200});
    window.patternTexture = std::make_shared<Texture>(100, 1);
    for (int x = 0; x < 100; ++x) window.patternTexture->SetPixel(x, 0, x < 50 ? Colors::red : Colors::white);
    RunFrames();
    // A window of 400 by 200 with a scale of 8 by 4 has tiles of 50 units. Pixel 112 lies 0.24
    // into its tile, in the red half, and 137 lies 0.74 into the same tile, in the white half.
    EXPECT_EQ(window.material->GetTextureScale("_TileTex"), Vec2(8, 4));

    const Texture picture = Graphics::Capture();
    EXPECT_EQ(picture.GetPixel(112, 100), Color32(Colors::red));
    EXPECT_LT(picture.GetPixel(137, 100).r, 60) << "white is left out";
}

TEST_F(AngledGraphicsTest, NothingToDrawGivesNoNaN) {
    UIAngledImage& image = Add<UIAngledImage>({}, {100, 40});
    image.cutLeftSlashRight = false;
    // A scale of zero here, and a width of zero with an empty texture below, would turn a plain
    // division into infinity or NaN.
    image.GetTransform().SetLocalScale({});
    EXPECT_TRUE(Math::IsFinite(FirstVertex(image).extra[1]));

    UIAngledWindow& window = Add<UIAngledWindow>({}, {0, 40});
    window.patternTexture = std::make_shared<Texture>();
    window.Refresh();
    EXPECT_TRUE(Math::IsFinite(window.material->GetTextureScale("_TileTex")));
}

TEST_F(AngledGraphicsTest, TheProbeRewritesTheMeshOnlyWhileEnabled) {
    UIAngledImage& image = Add<UIAngledImage>({}, {100, 40});
    WidthAndHeightAsUV1& probe = image.GetGameObject().AddComponent<WidthAndHeightAsUV1>();
    EXPECT_EQ(FirstVertex(image).position.x, 30);
    // The third number tells the two cases apart: 100 with the probe and 40 without. Each call
    // builds a new mesh, so the switch shows without running a frame.
    EXPECT_EQ(FirstVertex(image).extra[0], Vec4(100, 40, 100, 40));
    probe.SetEnabled(false);
    EXPECT_EQ(FirstVertex(image).extra[0], Vec4(100, 40, 40, 40));
}

}  // namespace

}  // namespace Brimo
