#pragma once

#include "ui/currency/UICoins.h"
#include "ui/items/UIButtonAngledText.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// The older shortage window, whose one button leads to the coin shop. No flow opens it.
class NotEnoughCoinsWindow : public UIWindowScreen {
public:
    Ref<UICoins> displayCoins;
    Ref<UIButtonAngledText> buttonBuy;

    void SetDetails(int missingAmount) {
        displayCoins->SetValue(std::to_string(missingAmount), false);
        displayCoins->Refresh();
    }
    void SetListeners(Callback<> onBuy, Callback<> onClose) {
        OnBuy = std::move(onBuy);
        OnClose = std::move(onClose);
    }

private:
    void Init() override {
        UIWindowScreen::Init();
        buttonBuy->AddListener({this, [this] { OnBuy(); }});
        OnWindowClose.Add(this, [this] { OnClose(); });
    }

    Callback<> OnBuy;
    Callback<> OnClose;
};

}  // namespace Brimo
