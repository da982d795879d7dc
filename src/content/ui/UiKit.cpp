/*
 * Creates UI objects as children of a given component and returns the component that the caller
 * goes on with. New objects are placed by `Box`, mostly by way of `Add`. Parts with a builder take
 * one path: add the builder, set its fields, then let `Assemble` construct, refresh and remove it.
 * Looks that the builder has no field for are set after that, on the parts it made.
 * `AssembleWindow` takes the same path for a window that is already there. `Stars` loads materials
 * that `Register` adds, so `Register` has to run first.
 */
#include "content/ui/UiKit.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "ui/UIPublicEvents.h"
#include "ui/builders/UXButtonAngled.h"
#include "ui/builders/UXButtonDecoration.h"
#include "ui/builders/UXCoins.h"
#include "ui/builders/UXLoading.h"
#include "ui/builders/UXWindow.h"
#include "ui/highlights/UIHPulse.h"
#include "ui/items/WaitOneFrameAndDeactivate.h"
#include "ui/transitions/UISHTAlpha.h"

namespace Brimo {
namespace UiKit {
namespace {

// `Register` adds the materials under these names and `Stars` loads them by the same names, so
// both must keep using the constants.
constexpr const char* fullStar = "Materials/Star";
constexpr const char* emptyStar = "Materials/StarEmpty";
/// How far a screen window reaches beyond each edge of the screen.
constexpr float windowOverhang = 120.0f;

// Leaves the builder unassembled, because the caller still has to set its text or icon before
// `Assemble`. Only a width of exactly 0 turns on automatic sizing: {0, 0} fits the content, {240,
// 0} stays 240 wide.
template <class Builder>
Builder& BeginButton(const Component& parent, std::string name, const Place& place, ButtonLook look) {
    Builder& builder = Add<Builder>(parent, std::move(name), place);
    builder.style = look.style;
    builder.verticalSize = look.size;
    builder.autoSizeHorizontally = place.size.x == 0.0f;
    return builder;
}

// `position` is where the button's centre lies, measured from the top right corner of its parent.
// `Place` makes the anchor the pivot too, so the pivot is moved back to the centre afterwards. The
// height is left at 0, since `size` decides it through the builder.
void BuildCloseButton(GameObject& object, Vec2 position, Size size) {
    auto& builder = object.AddComponent<UXButtonAngledIcon>();
    RectTransform::Of(object).Place(Anchor::topRight, position, {76.0f, 0.0f}).SetPivot(Anchor::center);
    builder.icon = IconSprite(Icon::Close);
    builder.verticalSize = size;
    Assemble(builder);
}

// Makes a new material on each call, so the full and the empty star do not overwrite each other's
// interpolation.
std::shared_ptr<Material> StarMaterial(float interpolation) {
    const auto material = std::make_shared<Material>("UI/Star");
    material->SetFloat("_Interpolation", interpolation);
    return material;
}

// Needs the title parts, so it may run only on a window that was assembled with `hasTitle`.
void StyleTitle(UIWindowScreen& window) {
    const Ref<Image> plate = window.titleParent->GetComponent<Image>();
    plate->sprite = ShapeSprite(UIShape::Panel);
    plate->color = Theme::raised;
    for (const Ref<Image>& line : {window.imageLineLeft, window.imageLineRight}) {
        line->sprite = ShapeSprite(UIShape::Fade);
        line->color = Theme::highlight;
    }
}

}  // namespace

RectTransform& Box(const Component& parent, std::string name, const Place& place) {
    GameObject& object = parent.GetGameObject().AddChild<RectTransform>(std::move(name));
    return RectTransform::Of(object).Place(place.anchor, place.position, place.size);
}

// The empty place is just a start; `Stretch` then ties the box to its parent's edges.
RectTransform& Fill(const Component& parent, std::string name) {
    return Box(parent, std::move(name), {}).Stretch();
}

RectTransform& Row(const Component& parent, std::string name, const Place& place, float spacing) {
    auto& group = Add<HorizontalLayoutGroup>(parent, std::move(name), place);
    group.spacing = spacing;
    // The group sets the widths of its children from what they prefer. A label prefers a width by
    // its text, while a picture needs the `LayoutElement` that `Picture` gives it.
    group.controlChildWidth = true;
    return RectTransform::Of(group);
}

Text& Label(const Component& parent, std::string name, std::string text, const Place& place,
            const TextLook& look) {
    Text& label = Add<Text>(parent, std::move(name), place);
    label.text = std::move(text);
    label.font = Resources::Load<Font>(look.font);
    label.fontSize = look.size;
    label.color = look.color;
    label.alignment = look.alignment;
    label.wordWrap = look.wraps;
    // Needs both a width and a height to shrink into. A place of {200, 40} shrinks a long text,
    // while {200, 0} keeps the font size as given.
    label.shrinkToFit = place.size.x > 0.0f && place.size.y > 0.0f;
    return label;
}

Image& Picture(const Component& parent, std::string name, std::shared_ptr<Sprite> sprite, const Place& place,
               Color color) {
    Image& image = Add<Image>(parent, std::move(name), place);
    // Has to look at the sprite before the next line moves it away. A null sprite is allowed and
    // leaves a plain rectangle, which `ConnectLine` makes use of.
    if (sprite && sprite->border != Vec4()) image.type = Image::Type::Sliced;
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = false;
    // Only matters directly under a layout group, where the width in `place` would otherwise not
    // count as the preferred one.
    if (parent.GetComponent<LayoutGroup>())
        image.GetGameObject().AddComponent<LayoutElement>().preferredWidth = place.size.x;
    return image;
}

UIAngledImage& Panel(const Component& parent, std::string name, const Place& place, Color color) {
    auto& panel = Add<UIAngledImage>(parent, std::move(name), place);
    panel.backgroundColor = color;
    // The cut grows with the height up to 64 units and then stays: a panel 40 high is cut by 40
    // times the slant, one 200 high by 64 times. A height of 0 gives no cut, so a panel that gets
    // its height from its anchors needs `SetCuts` again.
    panel.SetCuts(Theme::slant * std::min(place.size.y, 64.0f));
    return panel;
}

UIButtonAngledText& TextButton(const Component& parent, std::string name, std::string text,
                               const Place& place, ButtonLook look) {
    auto& builder = BeginButton<UXButtonAngledText>(parent, std::move(name), place, look);
    builder.text = std::move(text);
    Assemble(builder);
    return *builder.uiButtonAngledText;
}

UIButtonAngledIcon& IconButton(const Component& parent, std::string name, Icon icon, const Place& place,
                               ButtonLook look) {
    auto& builder = BeginButton<UXButtonAngledIcon>(parent, std::move(name), place, look);
    builder.icon = IconSprite(icon);
    Assemble(builder);
    return *builder.uiButtonAngledIcon;
}

UIButtonAngledIconText& IconTextButton(const Component& parent, std::string name, Icon icon, std::string text,
                                       const Place& place, ButtonLook look) {
    auto& builder = BeginButton<UXButtonAngledIconText>(parent, std::move(name), place, look);
    builder.icon = IconSprite(icon);
    builder.text = std::move(text);
    Assemble(builder);
    return *builder.uiButton;
}

// Turns pointer input back on, since `Picture` switches it off; a picture made into a button would
// otherwise get no clicks.
UIButton& MakeButton(Graphic& graphic) {
    graphic.raycastTarget = true;
    graphic.GetGameObject().AddComponent<Button>();
    auto& button = graphic.GetGameObject().AddComponent<UIButton>();
    button.AddListener(UIPublicEvents::FireOnUIButtonClicked);
    return button;
}

// The decoration becomes a sibling of the button, not its child, so the button must already have a
// parent.
UIButtonDecoration& Decorate(UIButtonAngled& button) {
    auto& builder = Add<UXButtonDecoration>(*button.GetTransform().GetParent(), "Decoration", {});
    builder.parentButton = button;
    Assemble(builder);
    UIButtonDecoration& decoration = *builder.uiButtonDecoration;
    // Mirrored, its lines leave from the two corners that the button's slant keeps free.
    RectTransform& frame = decoration.rectTransform();
    frame.SetLocalScale({-1.0f, 1.0f, 1.0f});
    // The flip turns the frame about its pivot, which moves its centre to the other side; this
    // brings it back. With the centre 30 right of the pivot, the flip puts it 30 left, and the
    // shift of 2 * 30 returns it to where it was.
    frame.SetAnchoredX(frame.GetAnchoredPosition().x + 2.0f * frame.GetRect().Center().x);
    for (const Ref<Image>& line : decoration.GetGameObject().GetComponentsInChildren<Image>())
        line->color = Theme::line;
    decoration.leftLineHorizontal->sprite = decoration.rightLineHorizontal->sprite =
        ShapeSprite(UIShape::Fade);
    return decoration;
}

UICoins& Coins(const Component& parent, std::string name, const Place& place, UICoins::Style style,
               UICoins::Alignment alignment, float fontSize) {
    auto& builder = Add<UXCoins>(parent, std::move(name), place);
    builder.style = style;
    builder.alignment = alignment;
    Assemble(builder);
    UICoins& coins = *builder.uiCoins;
    // The icon and the label come from the builder, so they can be changed only after `Assemble`.
    // The refresh at the end is for the new font size.
    coins.icon->raycastTarget = false;
    coins.label->fontSize = fontSize;
    coins.Refresh();
    return coins;
}

StarsDisplay& Stars(const Component& parent, std::string name, const Place& place) {
    auto& row = Add<StarsDisplay>(parent, std::move(name), place);
    // Places the outer stars flush with the ends of the row. In a place of 200 by 60 the pitch is
    // (200 - 60) / 2 = 70, so the centres lie at -70, 0 and 70 and the outer edges at -100 and
    // 100.
    const float pitch = (place.size.x - place.size.y) / 2.0f;
    const auto addImage = [&](std::string part, float slot, const char* material) -> Image& {
        Image& image =
            Picture(row, std::move(part), IconSprite(Icon::Star), {{slot * pitch, 0.0f}, Vec2(place.size.y)});
        image.material = Resources::Load<Material>(material);
        return image;
    };
    constexpr std::array slots{-1.0f, 0.0f, 1.0f};
    // Seen beside a star that is partly filled.
    for (const float slot : slots) addImage("Socket", slot, emptyStar);
    // A second loop, so that all the sockets come before the first star among the children. In a
    // narrow place such as 100 by 60 the pitch is 20 and neighbours overlap, and one loop would
    // mix sockets and stars. The list is filled from left to right.
    for (const float slot : slots) {
        Image& image = addImage("Star", slot, fullStar);
        image.type = Image::Type::Filled;
        Star& star = image.GetGameObject().AddComponent<Star>();
        star.emptyLook = Resources::Load<Material>(emptyStar);
        star.fullLook = Resources::Load<Material>(fullStar);
        row.starList.push_back(star);
    }
    return row;
}

LoadingDots& Loading(const Component& parent, std::string name, const Place& place, bool hasBackground) {
    auto& builder = Add<UXLoading>(parent, std::move(name), place);
    builder.height = place.size.y;
    builder.hasBackground = hasBackground;
    Assemble(builder);
    for (const Ref<Image>& dot : builder.dots) dot->sprite = ShapeSprite(UIShape::Circle);
    return *builder.loadingDots;
}

Slider& Bar(const Component& parent, std::string name, const Place& place, bool hasHandle, Color color) {
    auto& slider = Add<Slider>(parent, std::move(name), place);
    // With a handle the track is thinner than the control: a height of 40 gives a track of 14. A
    // gauge uses the full height.
    const float thickness = hasHandle ? place.size.y * 0.35f : place.size.y;
    UIAngledImage& track = Panel(slider, "Track", {{}, {place.size.x, thickness}}, Theme::sunken);
    // Stretched over the track in the end, but the place still carries the thickness, because
    // `Panel` works out the cuts from it.
    slider.fillRect = Panel(track, "Fill", {{}, {0.0f, thickness}}, color).GetRectTransform().Stretch();
    // A gauge is finished here, without the image that takes the pointer and without a handle, so
    // `handleRect` and `targetGraphic` stay unset.
    if (!hasHandle) {
        slider.interactable = false;
        slider.transition = Selectable::Transition::None;
        return slider;
    }
    // All of its height takes the pointer, not just the thin track.
    slider.GetGameObject().AddComponent<Image>().color = Colors::clear;
    // "Slide" covers the whole control and is the space the handle belongs to. The handle is three
    // quarters as wide as the control is high, and its height of 0 adds nothing to what the
    // anchors below stretch it to.
    UIAngledImage& handle =
        Panel(Fill(slider, "Slide"), "Handle", {{}, {place.size.y * 0.75f, 0.0f}}, Theme::text);
    handle.GetRectTransform().SetAnchors(Anchor::bottomLeft, Anchor::topLeft);
    // `Panel` saw a height of 0 and made no cuts, so they are set here from the real height.
    handle.SetCuts(Theme::slant * place.size.y);
    slider.handleRect = handle.GetRectTransform();
    slider.targetGraphic = handle;
    return slider;
}

PageDotsDisplay& PageDots(const Component& parent, std::string name, const Place& place, int count) {
    constexpr float dotSize = 14.0f;
    auto& dots = Add<PageDotsDisplay>(parent, std::move(name), place);
    dots.normalPageColor = Theme::line;
    for (int i = 0; i < count; ++i) {
        // Centres the row, with a gap of one dot between neighbours: three dots lie at -28, 0 and
        // 28, four at -42, -14, 14 and 42.
        const float x = static_cast<float>(2 * i - (count - 1)) * dotSize;
        dots.pageDots.push_back(
            Picture(dots, "Dot", ShapeSprite(UIShape::Circle), {{x, 0.0f}, Vec2(dotSize)}));
    }
    // Comes after the loop, so that the first page is chosen with all the dots in the list.
    dots.SetPageIndex(0);
    return dots;
}

RectConnectLine& ConnectLine(const Component& parent, std::string name, Vec2 position, Color color) {
    auto& line = Add<RectConnectLine>(parent, std::move(name), {position, {}});
    // Each segment gets its pivot at its left end, so that giving it a width makes it reach to the
    // right from its position.
    for (Ref<RectTransform>* segment : {&line.lineFrom, &line.lineMiddle, &line.lineTo}) {
        *segment = Picture(line, "Segment", nullptr, {}, color).GetRectTransform();
        (*segment)->SetPivot(Anchor::left);
    }
    return line;
}

void AddFade(const Component& item) {
    item.GetGameObject().AddComponent<UISHTAlpha>();
}

void StartHidden(const Component& item) {
    item.GetGameObject().AddComponent<WaitOneFrameAndDeactivate>();
}

void AddPulse(UIButton& button) {
    auto& pulse = button.GetGameObject().AddComponent<UIHButton>();
    pulse.button = button;
    pulse.scaleTo = {1.15f, 1.15f, 1.0f};
}

// Set the builder's fields before this call, and change the parts it makes only afterwards.
void Assemble(UXItem& builder) {
    builder.Construct();
    // Some parts take their size in one refresh and are laid out with it in the next.
    builder.Refresh();
    builder.Refresh();
    Scene::DestroyImmediate(builder);
}

// The height goes in before the builder runs, so that its refreshes already see it.
void AssembleWindow(UIWindowScreen& window, const WindowLook& look) {
    window.rectTransform().SetHeight(look.height);
    window.closeWithClickOutside = look.closeWithClickOutside;
    auto& builder = window.GetGameObject().AddComponent<UXWindowScreen>();
    builder.hasCloseButton = look.hasCloseButton;
    builder.hasTitle = look.title.has_value();
    Assemble(builder);

    window.content->SetSize({Theme::narrowestWidth, look.height});
    // Without a title there are no title parts to style. An empty string still counts as a title,
    // so its plate and lines get their look and the window can fill in the text later.
    if (look.title) {
        StyleTitle(window);
        window.SetWindowTitle(*look.title);
        window.Refresh();
    }
    AddFade(window);
    StartHidden(window);
}

void Register() {
    Resources::AddAsset(fullStar, [] { return StarMaterial(1.0f); });
    Resources::AddAsset(emptyStar, [] { return StarMaterial(0.0f); });
    // A screen window reaches 120 units past the screen's edge, so -120 - 70 = -190 from its
    // corner puts the button's centre 70 units inside the screen. A dialog has no overhang, and
    // its button is centred on the corner itself.
    Resources::AddTemplate<RectTransform>("Prefabs/_Windows/_UX/ScreenCloseButton", [](GameObject& object) {
        BuildCloseButton(object, {-windowOverhang - 70.0f, 0.0f}, Size::Medium);
    });
    Resources::AddTemplate<RectTransform>("Prefabs/_Windows/_UX/DialogCloseButton", [](GameObject& object) {
        BuildCloseButton(object, {}, Size::Small);
    });
}

}  // namespace UiKit

}  // namespace Brimo
