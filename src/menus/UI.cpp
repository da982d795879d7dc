#include "menus/UI.h"

#include "engine/canvas/EventSystem.h"
#include "ui/BlackScreen.h"
#include "ui/items/UIButton.h"

namespace Brimo {

void UI::Init() {
    menuUI = componentMenuUI;
    gameUI = componentGameUI;
    StartRoutine(RaiseLoadedNextFrame());
    if (recommandButton) recommandButton->GetGameObject().SetActive(false);
}

Routine UI::RaiseLoadedNextFrame() {
    co_await Wait::NextFrame();
    OnLoaded.Raise();
}

void UI::SetInteractable(bool state) {
    isInteractable = state;
    EnableEventSystem(state);
}

void UI::EnableEventSystem(bool state) {
    eventSystem->SetEnabled(state);
}

void UI::SetScreenLocked(bool state) {
    loadingDots->SetActive(state);
    lockScreenImage->SetActive(state);
}

void UI::ShowTransitionScreen(float fadeTime, Callback<> onComplete, bool showLoading) {
    SetInteractable(false);
    loadingText->SetActive(showLoading);
    blackScreen->FadeIn(fadeTime, std::move(onComplete));
}

void UI::HideTransitionScreen(float fadeTime, Callback<> onComplete) {
    loadingText->SetActive(false);
    const auto finish = [this, onComplete] {
        SetInteractable(true);
        onComplete();
    };
    blackScreen->FadeOut(fadeTime, {this, finish});
}

void UI::SetFadedTransitionScreen() {
    blackScreen->SetFaded();
}

}  // namespace Brimo
