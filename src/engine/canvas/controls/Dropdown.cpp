/*
 * Keeps a chosen index, shows its option, and builds the list to choose from anew each time it
 * opens. The list hangs from a clear, canvas-wide child of the canvas whose own button closes it,
 * so destroying that one object removes the rows as well. A click on a row goes through Close and
 * then SetValue, the same path that code uses, so clamping and the change event are shared.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollRect.h"

namespace Brimo {

namespace {

constexpr float textMargin = 12.0f;
constexpr float mostRowsShown = 8.5f;

}  // namespace

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so having no options gives 0, not -1.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    const bool isChanged = std::exchange(value, index) != index;
    ShowCaption();
    if (isChanged) OnValueChanged.Raise(index);
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (popup || !canvas || options.empty()) return;

    // Over all else on the canvas; a click beside the list closes it.
    popup = canvas->GetGameObject().AddChild<RectTransform>("Dropdown");
    const RectTransform& screen = RectTransform::Of(*popup).Stretch();
    popup->AddComponent<Image>().color = Colors::clear;
    popup->AddComponent<Button>().OnClick.Add(this, &Dropdown::Close);

    GameObject& list = popup->AddChild<RectTransform>("List");
    PlaceList(RectTransform::Of(list), screen);
    list.AddComponent<Image>().color = listColor;
    list.AddComponent<RectMask>();

    GameObject& rows = list.AddChild<RectTransform>("Rows");
    const int count = static_cast<int>(options.size());
    RectTransform::Of(rows).Place(Anchor::top, {}, RectTransform::Of(*this).GetSize() * Vec2(1, count));
    for (int index = 0; index < count; ++index) AddRow(rows, index);

    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.content = RectTransform::Of(rows);
    scroll.horizontal = scroll.elastic = false;
    // The first option gives 1 and the last 0: with five options and value 1 this is 1 - 1/4 =
    // 0.75.
    scroll.SetVerticalNormalizedPosition(1.0f -
                                         Math::InverseLerp(0.0f, count - 1.0f, static_cast<float>(value)));
}

void Dropdown::Close() {
    Scene::Destroy(std::exchange(popup, nullptr));
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields("options", options);
    fields("captionText", captionText);
    fields("listColor", listColor);
    fields("chosenColor", chosenColor);
    fields("value", value);
}

void Dropdown::OnLateUpdate() {
    Selectable::OnLateUpdate();
    // `options` is public and can change without SetValue, so the caption is renewed here as well.
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is a child of the canvas, not of this object, so it would otherwise stay open.
    Close();
}

void Dropdown::ShowCaption() {
    if (captionText)
        captionText->text = static_cast<std::size_t>(value) < options.size() ? options[value] : "";
}

void Dropdown::PlaceList(RectTransform& list, const RectTransform& screen) const {
    const RectTransform& own = RectTransform::Of(*this);
    const std::array<Vec3, 4> corners = own.GetWorldCorners();
    const Vec2 bottomLeft = screen.InverseTransformPoint(corners[0]);
    const Vec2 topRight = screen.InverseTransformPoint(corners[2]);
    // How many units of the popup one unit of this control covers. The rooms are divided by it and
    // the list is scaled by it, so the rows match the control in size.
    const float scale = own.Height() > 0.0f ? (topRight.y - bottomLeft.y) / own.Height() : 1.0f;
    if (scale <= 0.0f) return;

    const float roomBelow = (bottomLeft.y - screen.GetRect().y) / scale;
    const float roomAbove = (screen.GetRect().Max().y - topRight.y) / scale;
    const float height = own.Height() * std::min(static_cast<float>(options.size()), mostRowsShown);
    // Opens down if the list fits there or there is no more room above. With height 255, 100 below
    // and 200 above, it opens up, cut to 200; with 80 above it opens down, cut to 100.
    const bool opensDown = roomBelow >= std::min(height, roomAbove);
    list.SetPivot(opensDown ? Anchor::topLeft : Anchor::bottomLeft);
    list.SetSize({own.Width(), std::min(height, opensDown ? roomBelow : roomAbove)});
    list.SetLocalScale(Vec3(scale));
    // The list's anchors and the popup's pivot are both at the centre, so a point in the popup's
    // space serves as an anchored position.
    list.SetAnchoredPosition({bottomLeft.x, opensDown ? bottomLeft.y : topRight.y});
}

void Dropdown::AddRow(GameObject& rows, int index) {
    const Vec2 size = RectTransform::Of(*this).GetSize();
    GameObject& row = rows.AddChild<RectTransform>(options[index]);
    RectTransform::Of(row).Place(Anchor::top, {0.0f, -size.y * index}, size);
    row.AddComponent<Image>().color = index == value ? chosenColor : listColor;
    row.AddComponent<Button>().OnClick.Add(this, [this, index] {
        // Closing first means that a handler of OnValueChanged finds IsOpen false.
        Close();
        SetValue(index);
    });

    Text& label = row.AddChild<RectTransform>("Label").AddComponent<Text>();
    label.GetRectTransform().Stretch(textMargin, 0.0f, textMargin, 0.0f);
    label.text = options[index];
    label.alignment = TextAlignment::Left;
    label.shrinkToFit = true;
    if (!captionText) return;
    label.font = captionText->font;
    label.fontSize = captionText->fontSize;
    label.color = captionText->color;
    label.richText = captionText->richText;
}

}  // namespace Brimo
