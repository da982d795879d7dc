#pragma once

#include "engine/tween/Tween.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class UI;
class UIButtonAngledText;

/// A window that explains something. All input is off until it has been on show for a moment, so that a click
/// meant for what came before does not dismiss it.
class HelpWindow : public UIWindowScreen {
public:
    Ref<UI> ui;
    Ref<UIButtonAngledText> buttonOk;
    float afterShowEnableUIDelay = 0.0f;

    void SetListeners(Callback<> onOk) { OnOk = std::move(onOk); }
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void StopEnableUITween() { enableUITween.Kill(); }

protected:
    void Init() override;
    virtual void OnOkButton();

    Callback<> OnOk;

private:
    Tween enableUITween;
    /// The hide at start-up must leave input as the loading has it.
    bool firstTimeHide = true;
};

}  // namespace Brimo
