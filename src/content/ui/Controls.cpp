/*
 * Builds the menu's standard controls out of images, texts and layout components. Small helpers
 * make the pictures, plates, pointer areas and captions, and each public function assembles these
 * under one object, adds the control's component there and hands it the parts. Parts are assigned
 * before an initial state is set, and the control is returned for the caller to adjust.
 */
#include "content/ui/Controls.h"

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "content/ui/UIArt.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutGroup.h"

namespace Brimo::Controls {
namespace {

// The height shared by toggles, input fields and dropdowns, so that they line up in a row.
constexpr float controlHeight = 44.0f;
constexpr float boxSize = 34.0f;
constexpr float markSize = 22.0f;

Image& AddPicture(GameObject& parent, std::string name, std::shared_ptr<Sprite> sprite, Color color) {
    Image& image = parent.AddChild<RectTransform>(std::move(name)).AddComponent<Image>();
    // A sprite with a border is sliced, so its corners keep their shape at any size. The check has
    // to come before the sprite is moved away below, and the sprite may be null.
    if (sprite && sprite->border != Vec4(0.0f)) image.type = Image::Type::Sliced;
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& AddPlate(GameObject& parent, std::string name, Color color, Vec2 size) {
    Image& plate = AddPicture(parent, std::move(name), ShapeSprite(UIShape::Rounded), color);
    plate.borderScale = 0.5f;
    plate.GetRectTransform().SetSize(size);
    return plate;
}

/// Catches the pointer over a whole control.
GameObject& AddArea(GameObject& parent, std::string name, Vec2 size) {
    // Has no sprite and a clear colour, so it stays invisible while still being an Image that
    // fills the control's rectangle.
    Image& area = AddPicture(parent, std::move(name), nullptr, Colors::clear);
    area.GetRectTransform().SetSize(size);
    return area.GetGameObject();
}

Text& AddCaption(GameObject& parent, std::string name, std::string text, float left, float right) {
    Text& label = parent.AddChild<RectTransform>(std::move(name)).AddComponent<Text>();
    // Fills the parent except for the given insets at left and right.
    label.GetRectTransform().Stretch(left, 0.0f, right, 0.0f);
    label.text = std::move(text);
    label.font = Resources::Load<Font>(Theme::bodyFont);
    label.fontSize = Theme::bodySize;
    label.alignment = TextAlignment::Left;
    label.shrinkToFit = true;
    return label;
}

}  // namespace

Toggle& AddToggle(GameObject& parent, std::string name, std::string caption, float width) {
    GameObject& object = AddArea(parent, std::move(name), {width, controlHeight});
    Image& box = AddPlate(object, "Box", Theme::raised, {});
    // Sets the box's real size. The empty size passed to AddPlate is only a placeholder.
    box.GetRectTransform().Place(Anchor::left, {}, Vec2(boxSize));
    Image& tick = AddPicture(box.GetGameObject(), "Tick", IconSprite(Icon::Tick), Theme::accent);
    tick.GetRectTransform().SetSize(Vec2(markSize));
    // Starts one gap to the right of the box, which stands at the left edge.
    AddCaption(object, "Caption", std::move(caption), boxSize + Theme::gap, 0.0f);

    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.targetGraphic = box;
    toggle.checkmark = tick;
    // Comes after the checkmark is assigned, so that the toggle already knows its tick when the
    // state is set.
    toggle.SetIsOn(false);
    return toggle;
}

InputField& AddInputField(GameObject& parent, std::string name, std::string placeholder, float width) {
    GameObject& object =
        AddPlate(parent, std::move(name), Theme::sunken, {width, controlHeight}).GetGameObject();
    Text& hint = AddCaption(object, "Placeholder", std::move(placeholder), Theme::gap, Theme::gap);
    hint.color = Theme::line;
    Text& label = AddCaption(object, "Text", "", Theme::gap, Theme::gap);
    // Typed text keeps its size however long it gets, and the mask below cuts off what runs past
    // the field.
    label.shrinkToFit = false;
    object.AddComponent<RectMask>();

    InputField& field = object.AddComponent<InputField>();
    field.placeholder = hint;
    field.textComponent = label;
    return field;
}

Dropdown& AddDropdown(GameObject& parent, std::string name, std::vector<std::string> options, float width) {
    GameObject& object =
        AddPlate(parent, std::move(name), Theme::raised, {width, controlHeight}).GetGameObject();
    AddPicture(object, "Arrow", IconSprite(Icon::ArrowDown), Theme::textMuted)
        .GetRectTransform()
        .Place(Anchor::right, {-Theme::gap, 0.0f}, Vec2(markSize));

    Dropdown& dropdown = object.AddComponent<Dropdown>();
    // The inset at the right leaves room for the arrow with a gap on either side of it.
    dropdown.captionText = AddCaption(object, "Caption", "", Theme::gap, markSize + 2.0f * Theme::gap);
    dropdown.options = std::move(options);
    dropdown.listColor = Theme::raised;
    dropdown.chosenColor = Theme::line;
    // Needs the options and the caption to be in place, so it comes last.
    dropdown.SetValue(0);
    return dropdown;
}

ScrollRect& AddScrollList(GameObject& parent, std::string name, Vec2 size, float spacing) {
    GameObject& view = AddArea(parent, std::move(name), size);
    view.AddComponent<RectMask>();

    GameObject& content = view.AddChild<RectTransform>("Content");
    // Anchored to both upper corners, the content takes its width from the view and hangs from its
    // top edge. Place comes first, as SetAnchors then replaces the single anchor it set.
    RectTransform::Of(content).Place(Anchor::top, {}, {}).SetAnchors(Anchor::topLeft, Anchor::topRight);
    // The width already comes from the anchors, so only the height is fitted to the entries.
    content.AddComponent<ContentSizeFitter>().fitWidth = false;
    LayoutGroup& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = spacing;
    column.expandAcross = true;

    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.content = RectTransform::Of(content);
    // The content is as wide as the view, which leaves only vertical scrolling.
    scroll.horizontal = false;
    return scroll;
}

}  // namespace Brimo::Controls
