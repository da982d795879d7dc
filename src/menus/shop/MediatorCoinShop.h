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
    static CoinShopWindow::PackTexts GetCoinsPackNames();
    static IAPProductType GetProductType(int packIndex);

private:
    void OnBuy(int packIndex) { Purchase(GetProductType(packIndex), iapSource); }
    void OnPurchased() override;

    IAPSource iapSource = IAPSource::User;
};

}  // namespace Brimo
