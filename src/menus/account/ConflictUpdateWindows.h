#pragma once

#include "ui/items/UIButton.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// Offers the newer progress that another device has left on the server.
class ConflictUpdateWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonOk;

    void SetListeners(Callback<> onOk, Callback<> onCancel) {
        OnOk = std::move(onOk);
        OnCancel = std::move(onCancel);
    }

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonOk->AddListener({this, [this] { OnOk(); }});
        OnWindowClose.Add(this, [this] { OnCancel(); });
    }

    Callback<> OnOk;
    Callback<> OnCancel;
};

/// Tells that the server's progress can only be read by a newer game.
class ConflictUpdateAppWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonOk;

    void SetListeners(Callback<> onOk) { OnOk = std::move(onOk); }

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonOk->AddListener({this, &ConflictUpdateAppWindow::OnOkButton});
    }
    void OnOkButton() {
        Hide(false);
        OnOk();
    }

    Callback<> OnOk;
};

}  // namespace Brimo
