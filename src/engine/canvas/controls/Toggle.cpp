/*
 * Flips a flag when clicked while interactable, and shows it before raising the event, so
 * listeners find the check mark up to date.
 */
#include "engine/canvas/controls/Toggle.h"

namespace Brimo {

void Toggle::SetIsOn(bool on) {
    const bool isChanged = std::exchange(isOn, on) != on;
    ShowValue();
    if (isChanged) OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields("checkmark", checkmark);
    fields("isOn", isOn);
}

void Toggle::ShowValue() {
    if (checkmark) checkmark->SetEnabled(isOn);
}

}  // namespace Brimo
