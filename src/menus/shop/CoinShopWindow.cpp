/*
 * Fills the pack cards with texts, logs an impression when the window opens, and passes its
 * closing on to the listener.
 */
#include "menus/shop/CoinShopWindow.h"

#include "engine/canvas/Text.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "ui/currency/UICoins.h"

namespace Brimo {

void CoinShopWindow::Init() {
    UIWindowScreen::Init();
    // `OnClose` is read when the window closes, so a listener set after `Init` is the one called.
    OnWindowClose.Add(this, [this] { OnClose(); });
}

void CoinShopWindow::SetListeners(Callback<int> onBuy, Callback<> onClose) {
    OnBuy = std::move(onBuy);
    OnClose = std::move(onClose);
}

void CoinShopWindow::SetDetails(const PackTexts& prices, const PackTexts& coins) {
    for (int i = 0; i < packCount; ++i) {
        packPrices[i]->text = prices[i];
        packCoins[i]->SetValue(coins[i], false);
        packCoins[i]->Refresh();
    }
}

void CoinShopWindow::Show(bool instant) {
    // Tested before the base `Show`, so a repeated call on an open window logs no second
    // impression.
    if (!isVisible) KelvorAnalyticsManager::Instance()->LogEventByKelvor("Buy", "coin", "impression");
    UIWindowScreen::Show(instant);
}

}  // namespace Brimo
