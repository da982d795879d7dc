#pragma once

#include "services/views/KelvorView.h"

namespace Brimo {

class Text;

/// A message with an OK button.
class PopupView : public KelvorView<PopupView> {
public:
    Ref<GameObject> closeButton;
    Ref<Text> descriptionText;

    /// Only OK runs the callback. A popup that is open takes the new text and callback.
    static void Show(Callback<> _callback, bool _withCloseButton, const std::string& _descriptionStr);
    static void Show(const std::string& text) { Show({}, false, text); }

    void OnOK();
    void OnClose() { Close(); }

private:
    Callback<> callback;
};

}  // namespace Brimo
