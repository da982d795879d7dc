/*
 * Ties the OK button to the age toggle. Each toggle press goes through SetAgeConfirmed, which
 * changes flag, picture and button together.
 */
#include "menus/startup/ConsentWindow.h"

#include "engine/canvas/Image.h"
#include "ui/items/UIButtonAngled.h"

namespace Brimo {

void ConsentWindow::Init() {
    UIWindowScreen::Init();
    buttonOk->AddListener({this, [this] { OnOk(); }});
    toggleAge->AddListener({this, [this] { SetAgeConfirmed(!ageConfirmed); }});
}

void ConsentWindow::SetInteractable(bool state) {
    toggleAge->SetInteractable(state);
    // Turning the window back on must not enable OK for a player whose age is unconfirmed.
    buttonOk->SetInteractable(state && ageConfirmed);
}

void ConsentWindow::Show(bool instant) {
    UIWindowScreen::Show(instant);
    // Each showing asks for the age again.
    SetAgeConfirmed(false);
}

void ConsentWindow::SetAgeConfirmed(bool state) {
    ageConfirmed = state;
    imageToggleAge->sprite = state ? spriteToggleOn : spriteToggleOff;
    buttonOk->SetInteractable(state);
    buttonOk->style = state ? UIButtonAngled::Style::Primary : UIButtonAngled::Style::Disabled;
    buttonOk->Refresh();
}

}  // namespace Brimo
