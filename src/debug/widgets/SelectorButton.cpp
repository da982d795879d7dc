/*
 * Builds numbered buttons from templates, passes their clicks on, and shows the selected one in
 * grey. The label is written on start from the id and the offset, so a later change of either
 * needs `SetText` again.
 */
#include "debug/widgets/SelectorButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/resources/ResourceHandler.h"

namespace Brimo {

namespace {

// The type chooses the template and the name's first part, so both kinds of button share this
// code.
template <class T>
T& Load(int index) {
    T& button =
        *ResourceHandler::Instantiate(T::templatePath, fmt::format("{}_{}", TypeName(typeid(T)), index))
             ->template GetComponent<T>();
    button.SetId(index);
    return button;
}

}  // namespace

SelectorButton& SelectorButton::LoadSelectorButton(int index) {
    return Load<SelectorButton>(index);
}

void SelectorButton::OnWake() {
    image = GetComponent<Image>();
}

void SelectorButton::OnEnable() {
    button->OnClick.Add(this, &SelectorButton::Button_OnClick);
}

void SelectorButton::OnDisable() {
    // The inner button may already be gone when this one is disabled.
    if (button) button->OnClick.Remove(this, &SelectorButton::Button_OnClick);
}

void SelectorButton::Show(bool isSelected) {
    image->color = isSelected ? Colors::grey : Colors::white;
    // A selected button takes no clicks until it is deselected.
    button->interactable = !isSelected;
}

void SelectorButton::SetText() {
    textfield->text = std::to_string(id + offsetDisplayValue);
}

SelectorButtonLevel& SelectorButtonLevel::LoadSelectorButtonLevel(int index) {
    return Load<SelectorButtonLevel>(index);
}

void SelectorButtonLevel::SetText() {
    // Level 7 in version 2 reads "007_v02"; longer numbers are not cut.
    textfield->text = fmt::format("{:03}_v{:02}", levelID, levelVersion);
}

}  // namespace Brimo
