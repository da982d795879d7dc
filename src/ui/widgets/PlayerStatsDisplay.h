#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// The player's name on the map screen, on a background that fits it.
class PlayerStatsDisplay : public UIItem {
public:
    Ref<RectTransform> nameBackground;
    /// Shows the name literally, whatever markup is in it.
    Ref<InputField> nameInputField;
    Ref<Button> button;

    void SetDetails(std::string playerName) {
        nameInputField->SetText(std::move(playerName));
        nameBackground->SetWidth(nameInputField->textComponent->PreferredWidth() + namePadding);
    }
    void SetListeners(Callback<> onSelect) { OnSelect = std::move(onSelect); }
    void OnButton() { OnSelect(); }

private:
    static constexpr float namePadding = 35.0f;

    void Init() override {
        UIItem::Init();
        button->OnClick.Add(this, &PlayerStatsDisplay::OnButton);
    }

    Callback<> OnSelect;
};

}  // namespace Brimo
