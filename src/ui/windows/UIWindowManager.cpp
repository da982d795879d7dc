/*
 * Every change of the stack ends in UpdateUnderlay, which tells the map and then moves the one
 * underlay behind the new top window, or hides it when none is left.
 */
#include "ui/windows/UIWindowManager.h"

namespace Brimo {
namespace {

float UnderlayAlphaFor(const UIWindow& window) {
    if (window.type == WindowType::Screen) return 0.618f;
    if (window.closeButton) return 0.2f;
    // An alpha of 0 still leaves the underlay active, so it can catch the click that closes the
    // window.
    return window.closeWithClickOutside ? 0.0f : 0.3f;
}

void PutJustBefore(Transform& moved, Transform& other) {
    moved.SetParent(other.GetParent());
    // Going last first keeps the other's index from shifting during the move. With the moved one
    // at 0 and the other at 2, the other drops to 1, and the moved one then takes 1 and pushes it
    // back to 2.
    moved.SetAsLastSibling();
    moved.SetSiblingIndex(other.GetSiblingIndex());
}

}  // namespace

void UIWindowManager::OnStart() {
    if (Instance().Get() != this) Scene::Destroy(this);
}

void UIWindowManager::RegisterOpenedWindow(UIWindow& window) {
    openedWindows.push_back(window);
    UpdateUnderlay();
}

void UIWindowManager::DeregisterOpenedWindow(UIWindow& window) {
    if (openedWindows.empty()) return;
    if (TopWindow().Get() != &window) Log::Info("Something went wrong, check your code!");
    std::erase(openedWindows, Ref<UIWindow>(window));
    UpdateUnderlay();
}

void UIWindowManager::UpdateUnderlay() {
    std::erase(openedWindows, Ref<UIWindow>());
    const Ref<UIWindow> top = TopWindow();
    setMapInteractable(!top);
    if (!top) return underlay->Hide();
    underlay->Show({this, &UIWindowManager::OnUnderlayClick});
    underlay->SetColor(Colors::black.WithAlpha(UnderlayAlphaFor(*top)));
    PutJustBefore(underlay->GetTransform(), top->GetTransform());
}

void UIWindowManager::OnUnderlayClick() {
    if (const Ref<UIWindow> top = TopWindow(); top && top->closeWithClickOutside) top->CloseWindow();
}

}  // namespace Brimo
