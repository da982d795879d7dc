#pragma once

#include "engine/canvas/Text.h"
#include "ui/items/UIButton.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Tells that the player's consent could not be sent.
class ConsentErrorWindow : public UIWindowScreen {
public:
    Ref<Text> descriptionField;
    Ref<UIButton> buttonOk;

    void SetDetails(std::string description) { descriptionField->text = std::move(description); }

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonOk->AddListener({this, [this] { Hide(false); }});
    }
};

}  // namespace Brimo
