/*
 * Lays out icon and label separately at the button's centre, then shifts them apart so that the
 * pair is centred as one group.
 */
#include "ui/items/UIButtonAngledIconText.h"

namespace Brimo {
namespace {
constexpr float iconGap = 0.4f;  ///< In button heights.
}

void UIButtonAngledIconText::Init() {
    if (!textField) textField = GetComponentInChildren<Text>();
    UIButtonAngled::Init();
}

void UIButtonAngledIconText::Refresh() {
    SetIcon(icon);
    LayOutIcon(*imageIcon, iconVSizeRatio);
    LayOutLabel(*textField, text);

    const float iconWidth = imageIcon->GetRectTransform().Width();
    const float textWidth = textField->PreferredWidth();
    // With an icon 40 wide, a text of 100 and a Medium button, the gap is 16.8 and the total
    // 156.8. The icon's centre goes to -58.4 and the text's to 28.4.
    const float total = iconWidth + textWidth + iconGap * GetHeight();
    imageIcon->GetRectTransform().SetAnchoredX((iconWidth - total) / 2.0f);
    textField->GetRectTransform().SetAnchoredX((total - textWidth) / 2.0f);
    if (autoSizeHorizontally) FitWidthTo(total);
    UIButtonAngled::Refresh();
}

void UIButtonAngledIconText::RefreshStyle() {
    imageIcon->color = textField->color = ContentColor();
    UIButtonAngled::RefreshStyle();
}

}  // namespace Brimo
