/*
 * Hides the window when its button is pressed, and then calls the action set through SetActions.
 */
#pragma once

#include "ui/items/UIButton.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Invites the player to write to the makers.
class FeedbackWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonFeedback;

    // Replaces the action set before, as only one is held.
    void SetActions(Callback<> onFeedback) { OnFeedback = std::move(onFeedback); }

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonFeedback->AddListener({this, &FeedbackWindow::OnButtonFeedback});
    }
    void OnButtonFeedback() {
        Hide(true);
        OnFeedback();
    }

    Callback<> OnFeedback;
};

}  // namespace Brimo
