/*
 * Keeps a list of buttons of which at most one is shown as selected. Clicks go to the callback
 * given when a button is added; the choice itself changes through `Select`.
 */
#include "debug/widgets/Selector.h"

namespace Brimo {

void Selector::AddButton(SelectorButton& button) {
    buttons.push_back(button);
    button.GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
}

SelectorButton& Selector::AddNumbered(int index, const SelectorButton::ButtonSelected& onSelected,
                                      int offsetDisplayValue) {
    SelectorButton& button = SelectorButton::LoadSelectorButton(index);
    button.offsetDisplayValue = offsetDisplayValue;
    button.OnButtonSelected.Add(onSelected);
    AddButton(button);
    return button;
}

void Selector::AddButtons(int count, const SelectorButton::ButtonSelected& onSelected,
                          int offsetDisplayValue) {
    for (int i = 0; i < count; ++i) AddNumbered(i, onSelected, offsetDisplayValue);
}

void Selector::AddSpawnButtons(int spawnpoints, const SelectorButton::ButtonSelected& onSelected) {
    AddButtons(spawnpoints + 1, onSelected, 0);
    // With 3 spawnpoints the loop makes the ids 0 to 3; this extra button is created with index 3
    // and then takes `finishId` as its id.
    AddNumbered(spawnpoints, onSelected, 0).SetId(finishId);
}

void Selector::RemoveChildren() {
    // The destruction has to be immediate, since the loop ends only when the front child is really
    // gone.
    while (!GetTransform().GetChildren().empty())
        Scene::DestroyImmediate(GetTransform().GetChildren().front()->GetGameObject());
    DeselectAll();
}

void Selector::Select(int id) {
    // The old choice is cleared before the search, so an unknown id leaves -1.
    DeselectAll();
    const auto found = std::ranges::find_if(
        buttons, [id](const Ref<SelectorButton>& button) { return button->GetId() == id; });
    if (found == buttons.end()) return;
    (*found)->Select();
    selectedIndex = id;
}

void Selector::DeselectAll() {
    selectedIndex = -1;
    // Buttons destroyed elsewhere, or by `RemoveChildren`, are dropped here before the loop below
    // uses the rest.
    std::erase_if(buttons, [](const Ref<SelectorButton>& button) { return !button; });
    for (const Ref<SelectorButton>& button : buttons) button->Deselect();
}

}  // namespace Brimo
