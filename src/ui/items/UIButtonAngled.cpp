/*
 * Dresses the angled button in its colour, height and cuts, and offers the layout helpers that the
 * icon and label kinds share. Those kinds place their content and fit the width first, then call
 * the base Refresh, which sets the height, paints through the virtual RefreshStyle and ends with
 * the hotspot. Init must have run before, since it fetches the image and the button that Refresh
 * uses.
 */
#include "ui/items/UIButtonAngled.h"

#include "engine/canvas/Text.h"
#include "services/KelvorUtils.h"
#include "ui/UIPublicEvents.h"
#include "ui/angled/UIAngledImage.h"

namespace Brimo {
namespace {

// By vertical size.
constexpr std::array heights{36.0f, 42.0f, 58.0f};
// Indexed by VerticalSize just as `heights` is, so both arrays must keep the order and length of
// that enum.
constexpr std::array fontSizes{25.0f, 28.0f, 36.0f};

// In button heights.
constexpr float cutSize = 0.3f;
constexpr float sidePadding = 0.6f;

Color BackgroundOf(UIButtonAngled::Style style) {
    switch (style) {
        case UIButtonAngled::Style::Default: return Color::Hex(0xFA4610);
        case UIButtonAngled::Style::Primary: return Color::Hex(0x00C619);
        case UIButtonAngled::Style::Disabled: return Color::Hex(0xB8B8B8);
    }
    // Reached only by a value outside the enum.
    return Colors::white;
}

}  // namespace

void UIButtonAngled::Init() {
    angledImage = GetComponent<UIAngledImage>();
    UIButton::Init();
}

float UIButtonAngled::GetHeight(VerticalSize) const {
    return heights.at(static_cast<std::size_t>(verticalSize));
}

void UIButtonAngled::Refresh() {
    // Adding removes the same listener first, so refreshing again and again still leaves one click
    // event.
    AddListener(UIPublicEvents::FireOnUIButtonClicked);
    button->transition = Selectable::Transition::None;
    rectTransform().SetHeight(GetHeight());
    RefreshStyle();
    // Comes after the height is set, because an autosized hotspot is measured from the button's
    // present size.
    RefreshHotspot();
}

void UIButtonAngled::RemoveAllListeners() {
    UIButton::RemoveAllListeners();
    AddListener(UIPublicEvents::FireOnUIButtonClicked);
}

void UIButtonAngled::RefreshStyle() {
    angledImage->backgroundColor = BackgroundOf(style);
    angledImage->SetCuts(cutSize * GetHeight());
    angledImage->Refresh();
}

Color UIButtonAngled::ContentColor() const {
    return style == Style::Disabled ? Color::Hex(0xdddddd) : Colors::white;
}

// The sprite's proportions are kept: a 64 by 32 sprite has aspect 2, so at ratio 0.5 on a button
// 42 high it becomes 42 by 21. With no sprite, or one of zero height, the icon is square.
void UIButtonAngled::LayOutIcon(Image& image, float heightRatio) const {
    const float aspect = image.sprite && image.sprite->rect.height > 0.0f
                             ? image.sprite->rect.width / image.sprite->rect.height
                             : 1.0f;
    image.GetRectTransform().Place(Anchor::center, {},
                                   Vec2(aspect, 1.0f) * (rectTransform().Height() * heightRatio));
}

void UIButtonAngled::LayOutLabel(Text& label, const std::string& text) const {
    label.text = text;
    label.bold = KelvorUtils::IsCN();
    label.alignment = TextAlignment::Center;
    label.fontSize = fontSizes.at(static_cast<std::size_t>(verticalSize));
    label.GetRectTransform().Place(Anchor::center, {}, label.PreferredSize());
}

// Padding goes on both sides: content 100 wide on a Medium button gives 100 + 2 * 0.6 * 42 =
// 150.4.
void UIButtonAngled::FitWidthTo(float contentWidth) {
    rectTransform().SetWidth(contentWidth + 2.0f * sidePadding * GetHeight());
}

}  // namespace Brimo
