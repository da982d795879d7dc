/*
 * Drives canvases, controls, layout and text through fed input and whole frames, then checks
 * sizes, clicks and pixels. The fixture makes a root canvas, an event system and helpers that
 * place children in units from their parent's centre, so that expected numbers follow from the
 * positions given. The pointer helpers turn units into pixels, feed a mouse state and run frames
 * before the next step. Buttons append their letter to one shared string, which tells which were
 * clicked and in what order. Those pointer helpers hold only at the fixture's own screen size, so
 * a test that resizes the screen works in pixels instead.
 */
#include "engine/canvas/Canvas.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace Brimo {

namespace {

using testing::ElementsAre;

/// The screen has two pixels to a unit.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        // At this size the canvas measures 1000 by 750 units, with x from -500 to 500 and y from
        // -375 to 375 about its centre.
        Screen::Set(2000, 1500);
        canvas = root.AddComponent<Canvas>();
    }

    template <class T = Image>
    T& Add(GameObject& parent, Vec2 position = {}, Vec2 size = Vec2(100.0f)) {
        GameObject& child = parent.AddChild<RectTransform>("Child");
        RectTransform::Of(child).Place(Anchor::center, position, size);
        return child.AddComponent<T>();
    }
    // The Image that Add makes comes first, on the same object, and gives the control a graphic
    // that the pointer can hit.
    template <class T>
    T& AddControl(GameObject& parent, Vec2 position = {}, Vec2 size = Vec2(100.0f)) {
        return Add(parent, position, size).GetGameObject().AddComponent<T>();
    }
    Button& AddButton(GameObject& parent, Vec2 position, char name) {
        Button& button = AddControl<Button>(parent, position);
        button.OnClick.Add(this, [this, name] { clicks += name; });
        return button;
    }

    static Vec2 ToScreen(Vec2 units) { return Screen::Size() * 0.5f + units * 2.0f; }
    void MoveTo(Vec2 units) {
        InputFeed::MoveMouse(ToScreen(units));
        RunFrames();
    }
    void Hold(bool isDown) {
        InputFeed::SetMouseButton(0, isDown);
        RunFrames();
    }
    // The press gets frames of its own at the start, and the move is cut into four steps so that a
    // control sees a path and not one jump. The last step lands exactly on the end.
    void Drag(Vec2 from, Vec2 to) {
        MoveTo(from);
        Hold(true);
        for (int step = 1; step <= 4; ++step) MoveTo(Math::Lerp(from, to, step / 4.0f));
        Hold(false);
    }
    void Click(Vec2 units) { Drag(units, units); }
    // Down and up are both fed before a frame runs, so a key counts even when it is pressed and
    // released within one frame.
    void Press(KeyCode key) {
        InputFeed::SetKey(key, true);
        InputFeed::SetKey(key, false);
        RunFrames(2);
    }
    void Type(std::string_view text) {
        InputFeed::TypeText(text);
        RunFrames();
    }
    BatchList Batches() {
        BatchList list;
        canvas->AddBatches(nullptr, list);
        return list;
    }

    GameObject& root = GameObject::Create<RectTransform>("Canvas");
    EventSystem& events = Spawn<EventSystem>();
    Ref<Canvas> canvas;
    std::string clicks;
};

TEST_F(CanvasTest, RectanglesFollowTheScreenTheirAnchorsAndTheirClones) {
    RectTransform& panel = Add(root).GetRectTransform().Stretch(10, 20, 30, 40);
    RectTransform& badge =
        Add(panel.GetGameObject()).GetRectTransform().Place(Anchor::topRight, {-5, -5}, {50, 20});
    // 1000 - 10 - 30 is 960 and 750 - 20 - 40 is 690, so the margins run left, bottom, right, top.
    EXPECT_EQ(panel.GetSize(), Vec2(960, 690));
    // Corner 2 is the top right one, in pixels: 2000 - 2 * (30 + 5) is 1930 and 1500 - 2 * (40 +
    // 5) is 1410.
    EXPECT_THAT(badge.GetWorldCorners()[2], IsNear(Vec3(1930, 1410, 0)));

    // Half the height brings the scale down to one pixel to a unit, while the canvas grows to 1500
    // units in width. The corner is then 35 and 45 pixels from the screen's edges.
    Screen::Set(1500, 750);
    RunFrames();
    EXPECT_THAT(badge.GetWorldCorners()[2], IsNear(Vec3(1465, 705, 0)));

    badge.Translate({-10, 0, 0});
    EXPECT_EQ(badge.GetAnchoredPosition(), Vec2(-15, -5));
    const GameObject& copy = panel.GetGameObject().Clone(&Add(root, {}, {200, 200}).GetTransform());
    // The new parent spans 650 to 850 by 275 to 475. Its margins put the copy's top right at (820,
    // 435), and the badge's offset of (-15, -5) gives (805, 430).
    EXPECT_THAT(copy.GetTransform().GetChild(0).GetPosition(), IsNear(Vec3(805, 430, 0)));
}

TEST_F(CanvasTest, AClickGoesToTheNearestHandlerOfTheTopmostGraphic) {
    Button& lower = AddButton(root, {}, 'l');
    // An invisible child that reaches left to -130, beyond the button's own edge at -50. It still
    // catches the pointer, and its click goes up to the button.
    Add(lower.GetGameObject(), {-80, 0}).color = Colors::clear;
    Button& upper = AddButton(root, {60, 0}, 'u');
    // Mirroring turns the corners' winding round, and the button must be hit all the same.
    upper.GetTransform().SetLocalScale({-1, 1, 1});
    // In turn these hit the clear child, the lower button, the overlap from 10 to 50 where the
    // upper one wins, and nothing.
    for (const float x : {-120.0f, 0.0f, 30.0f, 200.0f}) Click({x, 0});
    EXPECT_EQ(std::exchange(clicks, ""), "llu");

    // Pressed on the lower button and released over the upper one, which is a click on neither.
    Drag({0, 0}, {90, 0});
    CanvasGroup& group = upper.GetGameObject().AddComponent<CanvasGroup>();
    // A group that is not interactable still blocks: the click stops at the upper button and does
    // not fall through to the lower.
    group.interactable = false;
    Click({30, 0});
    EXPECT_EQ(clicks, "");
    group.blocksRaycasts = false;
    Click({30, 0});
    EXPECT_EQ(clicks, "l");
    EXPECT_TRUE(EventSystem::IsPointerOverUI(ToScreen({0, 0})));
    // Only the upper button covers x 90, and its group no longer stops rays.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(ToScreen({90, 0})));
}

TEST_F(CanvasTest, APressShowsAndIsCancelledWhenInputIsSwitchedOff) {
    const Ref<Graphic> face = AddButton(root, {}, 'b').GetTargetGraphic();
    MoveTo({});
    // The tint multiplies the graphic's colour, so hovering brightens it above one and pressing
    // darkens it below one.
    EXPECT_GT(face->tint.r, 1.0f);
    Hold(true);
    EXPECT_LT(face->tint.r, 1.0f);
    events.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(face->tint, Colors::white);
    // The mouse button is still down when events come back. The old press must stay forgotten, or
    // the release would count as a click.
    events.SetEnabled(true);
    Hold(false);
    EXPECT_EQ(clicks, "");
}

TEST_F(CanvasTest, AButtonMayDestroyItselfAndTheEventSystem) {
    Button& button = AddButton(root, {}, 'b');
    // The handler destroys the button whose event is being sent and the system that sends it, so
    // neither may be touched once the handlers return. The second click finds nothing to act on.
    button.OnClick.Add(this, [&] {
        Scene::DestroyImmediate(button.GetGameObject());
        Scene::DestroyImmediate(events.GetGameObject());
    });
    Click({});
    Click({});
    EXPECT_EQ(clicks, "b");
}

TEST_F(CanvasTest, CanvasesOfCamerasAndOfTheWorldAreHitInDrawingOrder) {
    Camera& camera = Spawn<Camera>();
    camera.GetTransform().SetPose({5, 3, 0}, Math::Euler(20, 30, 0));
    canvas->renderMode = RenderMode::Camera;
    canvas->worldCamera = camera;
    AddButton(root, {300, 200}, 'c');

    GameObject& sign = GameObject::Build(
        "Sign",
        [&](GameObject& object) {
            Canvas& world = object.AddComponent<Canvas>();
            world.renderMode = RenderMode::World;
            world.worldCamera = camera;
        },
        nullptr, ComponentType::Of<RectTransform>());
    sign.GetTransform().SetPosition(camera.ScreenToWorldPoint({ToScreen({300, 200}), 20}));
    // A z scale of zero leaves the sign's matrix without an inverse, and the pointer must still
    // find it.
    sign.GetTransform().SetLocalScale({0.01f, 0.01f, 0});
    AddButton(sign, {}, 'w');

    // The first point lies on both buttons and the nearer sign wins. The second is within the
    // canvas button's corner at (350, 250) but off the sign, and the third is just past its right
    // edge.
    for (const Vec2& place : {Vec2(300, 200), Vec2(345, 245), Vec2(355, 200)}) Click(place);
    // A higher sorting order now draws the camera's canvas over the sign, so the same point gives
    // 'c'.
    canvas->sortingOrder = 1;
    Click({300, 200});
    EXPECT_EQ(clicks, "wcc");
}

TEST_F(CanvasTest, ADragFromAButtonScrollsItsListInsteadOfClicking) {
    ScrollRect& scroll = AddControl<ScrollRect>(root, {}, {200, 200});
    scroll.GetGameObject().AddComponent<RectMask>();
    scroll.horizontal = false;
    // The content hangs from the top of a view that spans -100 to 100, so its centre is at y -200.
    // Button 'a' is thus at 0, in view, and 'b' at -200, outside the mask.
    scroll.content = Add(scroll.GetGameObject()).GetRectTransform().Place(Anchor::top, {}, {200, 600});
    AddButton(scroll.content->GetGameObject(), {0, 200}, 'a');
    AddButton(scroll.content->GetGameObject(), {0, 0}, 'b');

    // Three units are too short a way for a drag, so this still clicks 'a'. The next click falls
    // on 'b' where the mask hides it, and the longer drag scrolls and gives up its click.
    Drag({0, 0}, {0, 3});
    Click({0, -200});
    Drag({0, 0}, {0, 40});
    EXPECT_EQ(clicks, "a");
    EXPECT_NEAR(scroll.content->GetAnchoredPosition().y, 40, 10);
    RunSeconds(4);
    EXPECT_GT(scroll.content->GetAnchoredPosition().y, 80) << "it coasts";

    // Position 0 is the bottom, where the content has moved by 600 - 200 = 400. Dragging on pulls
    // it past that end, and it springs back once let go.
    scroll.SetVerticalNormalizedPosition(0);
    Drag({0, 0}, {0, 80});
    EXPECT_GT(scroll.content->GetAnchoredPosition().y, 410);
    RunSeconds(2);
    EXPECT_NEAR(scroll.content->GetAnchoredPosition().y, 400, 0.1);

    InputFeed::Scroll({0, 100});
    RunFrames();
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition().y, 1);
}

TEST_F(CanvasTest, ASliderReportsOnlyRealChanges) {
    Slider& slider = AddControl<Slider>(root, {}, {200, 20});
    slider.fillRect = Add(slider.GetGameObject()).GetRectTransform().Stretch();
    slider.wholeNumbers = true;
    slider.SetRange(0, 10);
    std::vector<float> reports;
    slider.OnValueChanged.Add(this, [&](float value) { reports.push_back(value); });

    // Zero is the value already held, 3.2 rounds to 3, 2.9 rounds to the same 3, and 99 is clamped
    // to 10, so four calls make two reports.
    for (const float value : {0.0f, 3.2f, 2.9f, 99.0f}) slider.SetValue(value);
    // x -20 is 80 units along a track of 200, or 0.4 of the range, which gives 4 and a fill 80
    // wide.
    Click({-20, 0});
    EXPECT_FLOAT_EQ(slider.fillRect->Width(), 80);
    // The press repeats the value 4 and reports nothing. The first step is already beyond the left
    // end, so 0 is reported once however far the pointer goes on.
    Drag({-20, 0}, {-900, 300});
    EXPECT_THAT(reports, ElementsAre(3, 10, 4, 0));
}

TEST_F(CanvasTest, AFieldEditsByCharactersAndReportsTheEnd) {
    InputField& field = AddControl<InputField>(root, {}, {200, 40});
    field.textComponent = Add<Text>(field.GetGameObject(), {}, {200, 40});
    field.characterLimit = 6;
    std::vector<std::string> ends;
    field.OnEndEdit.Add(this, [&](const std::string& text) { ends.push_back(text); });

    // No field has the focus yet, so this text must go nowhere.
    Type("lost");
    Click({});
    // Six characters fit, counted as characters and not bytes: the field keeps everything up to x
    // and drops yz.
    Type("玩家<b>xyz");
    Press(KeyCode::Home);
    Press(KeyCode::RightArrow);
    Press(KeyCode::Backspace);
    // Backspace took out the first character. The five left have six caret places, because a typed
    // tag is plain text here.
    EXPECT_EQ(field.textComponent->CaretPositions().size(), 6u);
    Click({300, 0});

    Click({95, 0});
    Type("!");
    // Escape drops the "!" but still reports an end, with the text from before this edit.
    Press(KeyCode::Escape);

    field.SetText("");
    field.contentType = InputField::ContentType::Decimal;
    // Zero means no limit; the number below runs to more than twenty characters.
    field.characterLimit = 0;
    field.Activate();
    // The letter, the second point and the second minus sign are refused one by one, and what
    // follows them is kept.
    Type("-1a.5.-00000000000000000007");
    // The label holds just the part of the text that fits the field, here its tail, where the
    // caret is.
    EXPECT_LE(field.textComponent->PreferredWidth(), 200);
    EXPECT_TRUE(field.textComponent->text.ends_with('7'));
    Press(KeyCode::Return);
    EXPECT_THAT(ends, ElementsAre("家<b>x", "家<b>x", "-1.500000000000000000007"));
}

TEST_F(CanvasTest, ADropdownPicksARowAndClosesOnAClickBeside) {
    AddButton(root, {300, 0}, 'b');
    Dropdown& dropdown = AddControl<Dropdown>(root, {}, {200, 40});
    dropdown.captionText = Add<Text>(dropdown.GetGameObject());
    dropdown.options = {"One", "Two", "Three"};
    Click({});
    // Falls in the third row of the open list, 100 units below the control's lower edge.
    Click({0, -120});
    EXPECT_EQ(dropdown.captionText->text, "Three");
    Click({});
    EXPECT_TRUE(dropdown.IsOpen());
    // Button 'b' lies under this click, yet the click does no more than close the list. The value
    // stays at 2.
    Click({300, 0});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.GetValue(), 2);
    EXPECT_EQ(clicks, "");
}

TEST_F(CanvasTest, ARowFitsItsTextOnDemandWhileInactiveAndByItselfWhileActive) {
    LayoutGroup& row = Add<HorizontalLayoutGroup>(root);
    row.GetGameObject().AddComponent<ContentSizeFitter>();
    row.GetGameObject().SetActive(false);
    row.padding = {10, 5, 20, 5};
    row.spacing = 8;
    Text& label = Add<Text>(row.GetGameObject());
    label.GetGameObject().AddComponent<ContentSizeFitter>();
    label.text = "12";
    // An inactive child must take neither width nor spacing.
    Add(row.GetGameObject()).GetGameObject().SetActive(false);
    const RectTransform& icon = Add(row.GetGameObject(), {}, {40, 60}).GetRectTransform();

    const auto expectFit = [&] {
        // 78 is the padding of 10 and 20, one gap of 8 and the icon's 40. The height of 70 is the
        // icon's 60 with 5 above and below.
        const float width = label.PreferredWidth() + 78;
        EXPECT_THAT(RectTransform::Of(row).GetSize(), IsNear(Vec2(width, 70), 1e-3f));
        // The icon's centre is half its width and the right padding in from the row's right edge,
        // 20 + 20 = 40.
        EXPECT_THAT(icon.GetLocalPosition(), IsNear(Vec3(width / 2 - 40, 0, 0)));
    };
    Layout::Rebuild(row.GetTransform());
    expectFit();
    row.GetGameObject().SetActive(true);
    label.text = "123456";
    RunFrames();
    expectFit();
}

TEST_F(CanvasTest, MarkupChangesMeasuresAndOutsideTextStaysLiteral) {
    Resources::AddAsset("Sprites/icons/star",
                        [] { return Sprite::Create(std::make_shared<Texture>(128, 64)); });
    Text& label = Add<Text>(root);
    const auto width = [&](std::string_view text) { return label.Measure(text).x; };
    EXPECT_FLOAT_EQ(width("<color=#ff8800><link=\"x\">Go</link></color>"), width("Go"));
    // Half of one "Go" and a whole one make 1.5, so the size ends with its tag.
    EXPECT_FLOAT_EQ(width("<size=50%>Go</size>Go"), 1.5f * width("Go"));
    EXPECT_GT(width("<b>Going</b>"), width("Going"));
    EXPECT_NEAR(width("<sprite=\"icons\" name=\"star\">"), 2.18f * label.fontSize, 0.01);
    EXPECT_FLOAT_EQ(width("玩家"), 2 * label.fontSize);

    // Broken or unknown tags must measure the same with markup on as with it off, so they are
    // drawn as typed.
    for (const std::string_view odd :
         {"a < b > c", "<size=nan>", "<color=#12>", "<", "<>", "<sprite=\"no\" name=\"no\">", "\xff<b"}) {
        label.richText = false;
        const float literal = width(odd);
        label.richText = true;
        EXPECT_FLOAT_EQ(width(odd), literal) << odd;
    }
    const std::string name = "<size=900%><lt>x</color>";
    // Measured while markup is still on, as the loop leaves it; the plain name is measured with it
    // off.
    const float escaped = width(Text::Escape(name));
    label.richText = false;
    EXPECT_FLOAT_EQ(escaped, width(name));
}

TEST_F(CanvasTest, TextWrapsShrinksAndFindsItsLinks) {
    Text& label = Add<Text>(root);
    label.wordWrap = true;
    const float line = label.Measure("").y;
    // The width is exactly that of "aaa aaa", so text that just fits must not wrap. A word too
    // long for a line is broken inside, and Chinese text may break between characters.
    label.GetRectTransform().SetWidth(label.Measure("aaa aaa").x);
    for (const auto& [text, lines] : {std::pair("aaa aaa", 1),
                                      {"aaa aaa aaa", 2},
                                      {"a\n\nb", 3},
                                      {"aaaaaaaaaa", 2},
                                      {"一二三四五六七", 3}}) {
        label.text = text;
        EXPECT_NEAR(label.PreferredHeight(), lines * line, 0.01) << text;
    }

    label.wordWrap = false;
    label.text = "plain <link=\"https://example.org/?a=1\">linked</link>";
    EXPECT_EQ(label.FindLinkAt(ToScreen({60, 0}), nullptr), "https://example.org/?a=1");
    EXPECT_EQ(label.FindLinkAt(ToScreen({-40, 0}), nullptr), std::nullopt);
    label.shrinkToFit = true;
    // Caret places count from the centre of the rectangle, so the last one is the right end of the
    // text.
    EXPECT_LE(label.CaretPositions().back(), label.GetRectTransform().Width() / 2 + 0.5f);
}

TEST_F(CanvasTest, GraphicsShareDrawCallsUnlessThatWouldChangeThePicture) {
    // The images are 100 wide and 120 apart, so none overlap. All six can be drawn first and the
    // six texts after them, in two batches.
    for (int i = 0; i < 6; ++i) Add<Text>(Add(root, {i * 120 - 300, 0}).GetGameObject()).text = "Go";
    // A material of its own would need another batch, but this image lies off the canvas and is
    // left out.
    Add(root, {2000, 0}).material = std::make_shared<Material>();
    EXPECT_EQ(Batches().batches.size(), 2u);
    // Covers the fourth image and its text, so it must be drawn after that text and cannot join
    // the first batch.
    Add(root, {60, 0});
    EXPECT_EQ(Batches().batches.size(), 3u);
}

TEST_F(CanvasTest, DrawsFadedMaskedFilledAndLettered) {
    Screen::Set(400, 300);
    canvas->referenceHeight = 0;
    Add(root).GetRectTransform().Stretch().GetComponent<Image>()->color = Colors::black;
    // The mask spans x -120 to -80, and the red child reaches from -150 to -50. At half alpha over
    // black it shows 128 inside the mask and nothing at -130.
    GameObject& mask = Add<RectMask>(root, {-100, 0}, {40, 40}).GetGameObject();
    mask.AddComponent<CanvasGroup>().alpha = 0.5f;
    Add(mask).color = Colors::red;
    Image& dial = Add(root, {100, 0});
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial;
    // 0.375 of a turn is 135 degrees, clockwise from the top. The points read below lie at about
    // 117, 153 and 315 degrees, so only the first is filled.
    dial.fillAmount = 0.375f;
    Text& letter = Add<Text>(root);
    letter.text = "<color=green>I</color>";
    letter.fontSize = 200;
    RunFrames();

    const Texture picture = Graphics::Capture();
    // One unit is one pixel here, and y counts upwards from the centre.
    const auto at = [&](int x, int y) { return picture.GetPixel(200 + x, 150 + y); };
    EXPECT_NEAR(at(-100, 0).r, 128, 2);
    EXPECT_EQ(at(-130, 0).r, 0);
    EXPECT_EQ(at(140, -20).r, 255);
    EXPECT_EQ(at(120, -40).r, 0);
    EXPECT_EQ(at(80, 20).r, 0);
    EXPECT_EQ(at(0, 55), Color32(Colors::green));
    EXPECT_EQ(at(0, -55), Color32(Colors::green));
    EXPECT_EQ(at(20, 0).g, 0);
}

}  // namespace

}  // namespace Brimo
