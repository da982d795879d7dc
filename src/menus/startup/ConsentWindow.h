#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class Sprite;
class UIButtonAngled;

/// Asks for consent, which the player can give once they have confirmed their age. It does not hide itself.
class ConsentWindow : public UIWindowScreen {
public:
    Ref<UIButtonAngled> buttonOk;
    Ref<UIButton> toggleAge;
    Ref<Image> imageToggleAge;
    std::shared_ptr<Sprite> spriteToggleOn;
    std::shared_ptr<Sprite> spriteToggleOff;

    void SetListeners(Callback<> onOk) { OnOk = std::move(onOk); }
    /// Off while the answer is on its way.
    void SetInteractable(bool state);
    void Show(bool instant) override;

private:
    void Init() override;
    void SetAgeConfirmed(bool state);

    bool ageConfirmed = false;
    Callback<> OnOk;
};

}  // namespace Brimo
