/*
 * Connects the buttons of the skip windows to virtual handlers, so each window decides what they
 * do, with the close button acting as cancel.
 */
#include "menus/skip/SkipOfferWindow.h"

#include "level/LevelSettings.h"

namespace Brimo {

void SkipOfferWindow::Init() {
    UIWindowScreen::Init();
    buttonGoNext->AddListener({this, &SkipOfferWindow::OnGoNextButton});
    buttonCancel->AddListener({this, &SkipOfferWindow::OnCancelButton});
    closeButton->AddListener({this, &SkipOfferWindow::OnCancelButton});
}

void SkipOfferWindow::SetDetails(const LevelSettings& levelDefinition) {
    SetWindowTitle(levelDefinition.levelName);
    Refresh();
}

}  // namespace Brimo
