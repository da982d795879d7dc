/*
 * Runs a panel whose two buttons follow the callbacks given to Show. Saving closes the panel,
 * while playing leaves it open.
 */
#include "debug/replay/SaveRecordPanel.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"

namespace Brimo {

void SaveRecordPanel::Show(Callback<> onPlay, Callback<> onSave, std::string description) {
    OnPlayGameRecord = std::move(onPlay);
    OnSaveGameRecord = std::move(onSave);
    textDescription->text = std::move(description);
    buttonPlay->interactable = static_cast<bool>(OnPlayGameRecord);
    buttonSave->interactable = static_cast<bool>(OnSaveGameRecord);
    GetGameObject().SetActive(true);
}

void SaveRecordPanel::Hide() {
    GetGameObject().SetActive(false);
    // Drops the callbacks so that nothing they are bound to can be called once the panel is
    // closed.
    OnPlayGameRecord = OnSaveGameRecord = nullptr;
}

void SaveRecordPanel::OnButtonSaveGameRecord() {
    // Has to come before Hide, which clears this callback.
    OnSaveGameRecord();
    Hide();
}

}  // namespace Brimo
