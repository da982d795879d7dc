#include "ui/items/UIButton.h"

namespace Brimo {

void UIButton::Init() {
    UIItem::Init();
    button = GetComponent<Button>();
}

void UIButton::AddListener(const Callback<>& action) {
    // A window wakes, and wires its buttons, before they do.
    if (!button) button = GetComponent<Button>();
    RemoveListener(action);
    button->OnClick.Add(action);
}

void UIButton::RefreshHotspot() {
    if (!hotspot) return;
    RectTransform& area = hotspot->GetRectTransform();
    area.SetAsFirstSibling();
    if (autosizeHotspot) area.Place(Anchor::center, {}, rectTransform().GetSize() * Vec2(1.0f, 2.0f));
}

}  // namespace Brimo
