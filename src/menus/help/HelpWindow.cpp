/*
 * Switches all input off while the window appears and on again afterwards, through a tween that
 * Show starts and Hide stops.
 */
#include "menus/help/HelpWindow.h"

#include "menus/UI.h"
#include "ui/items/UIButtonAngledText.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Brimo {

void HelpWindow::Init() {
    UIWindowScreen::Init();
    closeWithClickOutside = false;
    buttonOk->AddListener({this, &HelpWindow::OnOkButton});
}

void HelpWindow::Show(bool instant) {
    UIWindowScreen::Show(instant);
    StopEnableUITween();
    const float appearing = shTransition ? shTransition->showDelay + shTransition->showDuration : 0.0f;
    // Input is switched off anew on each step. With a delay of 0.4, a duration of 0.3 and 0.1
    // after it, that lasts 0.8 seconds.
    enableUITween =
        Tween::Progress(this, TweenClock::Unscaled, appearing + afterShowEnableUIDelay, [this](float) {
            ui->SetInteractable(false);
        }).OnComplete([this] { ui->SetInteractable(true); });
}

void HelpWindow::Hide(bool instant) {
    UIWindowScreen::Hide(instant);
    // Stopped before input comes back, or its next step would switch it off again.
    StopEnableUITween();
    if (!std::exchange(firstTimeHide, false)) ui->SetInteractable(true);
}

void HelpWindow::OnOkButton() {
    Hide(false);
    OnOk();
}

}  // namespace Brimo
