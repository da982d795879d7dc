/*
 * The bubble selects itself once it is fully shown, and losing that selection is how it learns of
 * a tap elsewhere. Until then canClose is false, which makes it ignore a deselection and makes
 * OnUpdate hold the input.
 */
#include "ui/windows/UIWindowBubble.h"

#include "foundation/util/SceneObjectExtensions.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Brimo {

void UIWindowBubble::Init() {
    UIWindow::Init();
    registeredWindow = false;
    type = WindowType::Bubble;
    button = GetOrAddComponent_<Button>(*this);
    button->OnClick.Add(this, &UIWindowBubble::OnButtonClick);
    if (shTransition) shTransition->OnShowFinished.Add(this, &UIWindowBubble::OnShowFinished);
}

void UIWindowBubble::SetListeners(Callback<> onCloseWindow, Callback<> onClickWindow) {
    OnCloseWindow = std::move(onCloseWindow);
    OnClickWindow = std::move(onClickWindow);
}

void UIWindowBubble::Show(bool instant) {
    // A visible bubble plays no transition, so nothing would ever tell it that it has finished.
    const bool willAnimate = !isVisible && !instant && shTransition;
    UIWindow::Show(instant);
    // Must come before the direct call of OnShowFinished, which sets it to true again.
    canClose = false;
    if (!willAnimate) OnShowFinished();
}

void UIWindowBubble::Refresh() {
    button->transition = Selectable::Transition::None;
    WrapContent(*content, paddingTop, paddingMargins, paddingBottom);
}

void UIWindowBubble::OnDeselect() {
    if (!isVisible || !canClose) return;
    Hide(false);
    OnCloseWindow();
}

void UIWindowBubble::OnDisable() {
    UIWindow::OnDisable();
    // A bubble disabled while still showing gets no further updates, so the input has to be
    // released here.
    HoldInput(false);
}

void UIWindowBubble::HoldInput(bool hold) {
    // The system switched off is remembered, so that the same one is switched on again. After that
    // the reference is unset, and the calls with false on later frames do nothing.
    if (hold) eventSystem = EventSystem::Current();
    if (eventSystem) eventSystem->SetEnabled(!hold);
    if (!hold) eventSystem = nullptr;
}

void UIWindowBubble::OnShowFinished() {
    canClose = true;
    if (const Ref<EventSystem> current = EventSystem::Current()) current->SetSelected(GetGameObject());
}

void UIWindowBubble::OnButtonClick() {
    Hide(false);
    OnClickWindow();
}

}  // namespace Brimo
