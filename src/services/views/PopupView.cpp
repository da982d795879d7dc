/*
 * Fills the single live popup and runs its callback on OK.
 */
#include "services/views/PopupView.h"

#include "engine/canvas/Text.h"

namespace Brimo {

void PopupView::Show(Callback<> _callback, bool _withCloseButton, const std::string& _descriptionStr) {
    const Ref<PopupView> popup = Open();
    if (!popup) return;
    popup->callback = std::move(_callback);
    popup->closeButton->SetActive(_withCloseButton);
    popup->descriptionText->text = _descriptionStr;
}

void PopupView::OnOK() {
    // Closing comes first because a popup shown by the callback would otherwise reuse this one and
    // be closed with it.
    Close();
    callback();
}

}  // namespace Brimo
