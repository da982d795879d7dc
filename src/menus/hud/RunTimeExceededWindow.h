#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Ends a run that has lasted too long. It offers nothing but OK.
class RunTimeExceededWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonOk;

    void SetDetails(Callback<> onOk) { OnOk = std::move(onOk); }

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonOk->AddListener({this, &RunTimeExceededWindow::OnOkButton});
    }

    void OnOkButton() {
        Hide(false);
        OnOk();
    }

    Callback<> OnOk;
};

}  // namespace Brimo
