#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Explains how to sign in, or how to change the account.
class HelpGameCenterWindow : public UIWindowScreen {
public:
    Ref<Text> descriptionLabel0;
    Ref<Text> descriptionLabel1;
    Ref<Text> descriptionLabel2;
    Ref<Text> descriptionLabel3;
    Ref<UIButton> buttonOk;

    void SetDetails(bool showSwitchAccount);

private:
    void Init() override;
};

}  // namespace Brimo
