/*
 * Ties showing and hiding to the window manager's stack, the public events and the state of the
 * controls. With a transition, its events register the window at the start and raise OnWindowShown
 * at the end; an instant show, or one without a transition, does both in Show itself. Hide
 * deregisters the window before the base class hides it.
 */
#include "ui/windows/UIWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "ui/UIPublicEvents.h"
#include "ui/transitions/UIShowHideTransition.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {
namespace {
constexpr float modalTransitionSeconds = 0.15f;
}

void UIWindow::Init() {
    UIItem::Init();
    controls = GetOrAddComponent_<CanvasGroup>(*this);
    if (closeButton) {
        closeButton->AddListener({this, &UIWindow::CloseWindow});
        closeButton->AddListener(UIPublicEvents::FireOnUIButtonClicked);
    }
    if (!shTransition) return;
    shTransition->OnShowStarted.Add(this, [this] {
        Register();
        UIPublicEvents::FireOnUIWindowOpen(type);
    });
    shTransition->OnHideStarted.Add(this, [this] { UIPublicEvents::FireOnUIWindowClose(type); });
    shTransition->OnShowFinished.Add(this, [this] { OnWindowShown.Raise(); });
}

void UIWindow::InitAsModal(WindowType kind) {
    type = kind;
    // Read only when the window shows or hides, so a subclass may still set it after
    // UIWindow::Init.
    registeredWindow = true;
    if (!shTransition) return;
    shTransition->showDuration = shTransition->hideDuration = modalTransitionSeconds;
    shTransition->showEase = shTransition->hideEase = Ease::Linear;
}

void UIWindow::Show(bool instant) {
    const bool isAtOnce = instant || !shTransition;
    // The manager does not look for duplicates, so a window that is already visible must not
    // register again.
    if (isAtOnce && !isVisible) Register();
    if (controls) controls->interactable = true;
    UIItem::Show(instant);
    if (isAtOnce) OnWindowShown.Raise();
}

void UIWindow::Hide(bool instant) {
    if (isVisible && registeredWindow) {
        if (const Ref<UIWindowManager> manager = UIWindowManager::Instance())
            manager->DeregisterOpenedWindow(*this);
    }
    if (controls) controls->interactable = false;
    UIItem::Hide(instant);
}

void UIWindow::CloseWindow() {
    Hide(false);
    OnWindowClose.Raise();
}

void UIWindow::WrapContent(RectTransform& content, float top, float margins, float bottom) {
    const Vec2 size = content.GetSize();
    // Content of 300 by 200 with top 24, margins 40 and bottom 40 gives a window of 380 by 264,
    // with the content 24 below its upper edge.
    rectTransform().SetSize(size + Vec2(2.0f * margins, top + bottom));
    content.Place(Anchor::top, {0.0f, -top}, size);
}

void UIWindow::Register() {
    if (!registeredWindow) return;
    if (const Ref<UIWindowManager> manager = UIWindowManager::Instance())
        manager->RegisterOpenedWindow(*this);
}

}  // namespace Brimo
