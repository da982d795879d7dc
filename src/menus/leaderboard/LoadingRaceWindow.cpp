/*
 * Shows a message with or without the loading dots. Its one button serves both to cancel and to
 * dismiss a failure, so the listener has to tell the two apart.
 */
#include "menus/leaderboard/LoadingRaceWindow.h"

#include "engine/canvas/Text.h"
#include "foundation/text/Localization.h"
#include "ui/items/UIButtonAngled.h"
#include "ui/widgets/LoadingDots.h"

namespace Brimo {

void LoadingRaceWindow::Init() {
    UIWindowScreen::Init();
    button->AddListener({this, &LoadingRaceWindow::OnButtonClick});
}

void LoadingRaceWindow::SetDetails(std::string description, bool showLoading) {
    descriptionField->text = std::move(description);
    loading->GetGameObject().SetActive(showLoading);
}

void LoadingRaceWindow::SetFailed() {
    SetDetails(Localization::Translate(failedText), false);
}

void LoadingRaceWindow::OnButtonClick() {
    // Hidden first, so the listener runs with the window already told to close.
    Hide(false);
    OnButton();
}

}  // namespace Brimo
