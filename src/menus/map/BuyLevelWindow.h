#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class UIButtonAngledText;
class UICoins;

/// Asks before coins are spent on a level.
class BuyLevelWindow : public UIWindowScreen {
public:
    Ref<Text> labelTitle;
    Ref<UICoins> displayCoins;
    Ref<UIButtonAngledText> buttonBuy;

    void SetDetails(int levelID, int price);
    void SetListeners(Callback<> onBuy, Callback<> onClose);

private:
    void Init() override;

    Callback<> OnBuy;
    Callback<> OnClose;
};

}  // namespace Brimo
