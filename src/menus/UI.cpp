/*
 * Starts the interface and controls when it takes input. Dragging the map and covering the screen
 * both go through `SetInteractable`, which keeps one flag in step with the event system. There is
 * no count of requests, so the latest call wins.
 */
#include "menus/UI.h"

#include "engine/canvas/EventSystem.h"
#include "gameplay/mapcamera/ScrollCamera.h"
#include "menus/MenuUI.h"
#include "menus/map/Map.h"
#include "menus/map/MapScreen.h"
#include "ui/BlackScreen.h"
#include "ui/items/UIButton.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {

void UI::Init() {
    // These come first because the map is reached through `menuUI` below.
    menuUI = componentMenuUI;
    gameUI = componentGameUI;
    menuUI->mapScreen->map->Init();
    GetComponent<UIWindowManager>()->setMapInteractable = {menuUI->mapScreen, &MapScreen::SetInteractable};
    // A drag of the map must not end as a click on a level.
    ScrollCamera::OnDragStarted.Add(this, [this] { SetInteractable(false); });
    ScrollCamera::OnDragFinished.Add(this, [this] { SetInteractable(true); });
    // The wait gives code that runs later in this frame time to subscribe to `OnLoaded`.
    StartRoutine(RaiseLoadedNextFrame());
    recommandButton->GetGameObject().SetActive(false);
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
    // Called directly, this leaves `isInteractable` as it was, so the flag can differ from the
    // real state.
    eventSystem->SetEnabled(state);
}

void UI::SetScreenLocked(bool state) {
    loadingDots->SetActive(state);
    lockScreenImage->SetActive(state);
}

void UI::ShowTransitionScreen(float fadeTime, Callback<> onComplete, bool showLoading) {
    // Input goes off before the fade begins and is not restored here, so `HideTransitionScreen`
    // has to follow.
    SetInteractable(false);
    loadingText->SetActive(showLoading);
    blackScreen->FadeIn(fadeTime, std::move(onComplete));
}

void UI::HideTransitionScreen(float fadeTime, Callback<> onComplete) {
    loadingText->SetActive(false);
    const auto finish = [this, onComplete] {
        // Input is back before `onComplete` runs, so the callback can switch it off again and have
        // that last.
        SetInteractable(true);
        onComplete();
    };
    blackScreen->FadeOut(fadeTime, {this, finish});
}

void UI::SetFadedTransitionScreen() {
    blackScreen->SetFaded();
}

}  // namespace Brimo
