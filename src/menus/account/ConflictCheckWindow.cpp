/*
 * Holds the player for a few seconds while a conflict check runs, then lets them cancel. Show
 * disables the cancel button and starts a tween that counts the label down and finally enables the
 * button. Hide stops that tween, so both ways out, a reply or a cancel, end the countdown.
 */
#include "menus/account/ConflictCheckWindow.h"

#include "engine/canvas/Text.h"
#include "ui/items/UIButtonAngledText.h"

namespace Brimo {

namespace {
constexpr int countdownSeconds = 5;
}

void ConflictCheckWindow::Init() {
    UIWindowScreen::Init();
    cancelButton->AddListener({this, &ConflictCheckWindow::OnCancelButton});
}

void ConflictCheckWindow::Show(bool instant) {
    UIWindowScreen::Show(instant);
    SetCanceButtonActive(false);
    StartCountdown();
}

void ConflictCheckWindow::Hide(bool instant) {
    // Otherwise the remaining steps would go on changing the label and the button of a hidden
    // window.
    countdownSequence.Kill();
    UIWindowScreen::Hide(instant);
}

void ConflictCheckWindow::SetCanceButtonActive(bool isActive) {
    cancelButton->style = isActive ? UIButtonAngled::Style::Default : UIButtonAngled::Style::Disabled;
    cancelButton->SetInteractable(isActive);
    cancelButton->Refresh();
}

void ConflictCheckWindow::SetCounterLabel(int value) {
    counterLabel->GetGameObject().SetActive(value > 0);
    counterLabel->text = std::to_string(value);
}

void ConflictCheckWindow::StartCountdown() {
    SetCounterLabel(countdownSeconds);
    // A second start replaces the first, so two countdowns never write to the label in turn.
    countdownSequence.Kill();
    countdownSequence = Tween::Sequence(this, TweenClock::Unscaled);
    // The label reads 5 at once, then 4, 3, 2, 1 a second apart. At five seconds 0 hides it, and
    // the button is enabled right after.
    for (int left = countdownSeconds - 1; left >= 0; --left)
        countdownSequence.AppendInterval(1.0f).AppendCallback([this, left] { SetCounterLabel(left); });
    countdownSequence.AppendCallback([this] { SetCanceButtonActive(true); });
}

void ConflictCheckWindow::OnCancelButton() {
    Hide(false);
    OnCancel();
}

}  // namespace Brimo
