#pragma once

#include "menus/shop/CoinShopWindow.h"
#include "menus/shop/PurchasingMediator.h"

namespace Brimo {

/// Shows the coin packs until the player has bought one or closes the window.
class MediatorCoinShop : public PurchasingMediator {
public:
    static Ref<MediatorCoinShop> Create(SharedData& shared, IAPSource iapSource);

    static CoinShopWindow::PackTexts GetCoinsPackPricesStrings();
    static CoinShopWindow::PackTexts GetCoinsPackQuanitiesStrings();
    /// In the player's language, as the packs are shown wherever they appear.
    static CoinShopWindow::PackTexts GetCoinsPackNames();
    /// As analytics has always had them, whatever the language.
    static CoinShopWindow::PackTexts GetCoinsPackReportNames();
    static IAPProductType GetProductType(int packIndex);

private:
    void OnBuy(int packIndex) { Purchase(GetProductType(packIndex), iapSource); }
    void OnPurchased() override;

    IAPSource iapSource = IAPSource::User;
};

}  // namespace Brimo
