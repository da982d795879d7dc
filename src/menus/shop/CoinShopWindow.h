/*
 * Declares the window that sells coin packs. The widget arrays and the text arrays share one
 * index, which is also what a buy reports to the listener.
 */
#pragma once

#include <array>

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class UICoins;

class CoinShopWindow : public UIWindowScreen {
public:
    static constexpr int packCount = 4;
    using PackTexts = std::array<std::string, packCount>;

    std::array<Ref<Text>, packCount> packTitles;
    std::array<Ref<UICoins>, packCount> packCoins;
    std::array<Ref<Text>, packCount> packPrices;

    /// `onBuy` gets the pack's index.
    void SetListeners(Callback<int> onBuy, Callback<> onClose);
    void SetDetails(const PackTexts& prices, const PackTexts& coins);
    void Show(bool instant) override;
    // The index is passed on unchecked; `MediatorCoinShop` maps one outside 0 to 3 to `Undefined`.
    void OnButtonBuy(int packIndex) { OnBuy(packIndex); }

private:
    void Init() override;

    Callback<int> OnBuy;
    Callback<> OnClose;
};

}  // namespace Brimo
