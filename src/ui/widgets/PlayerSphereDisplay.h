#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// The map screen's button with the tier of the player's sphere.
class PlayerSphereDisplay : public UIItem {
public:
    Ref<Text> labelLevel;
    Ref<Exclamation> exclamation;
    Ref<Button> button;

    void SetTier(int level) { labelLevel->text = std::to_string(level); }
    void SetListeners(Callback<> onSelect) { OnSelect = std::move(onSelect); }
    void ShowExclamation(bool state);
    void OnButton();

private:
    void Init() override;

    Callback<> OnSelect;
};

}  // namespace Brimo
