/*
 * Runs the coin shop: it opens the shared window, fills it with store prices and coin amounts, and
 * turns a pack index into a store product. Buying goes through `Purchase` of the base class, which
 * calls `OnPurchased` only for a completed purchase, so after a failed one the shop stays open.
 * The static text getters all keep the same pack order, so another flow can index them with its
 * own pack index.
 */
#include "menus/shop/MediatorCoinShop.h"

#include <algorithm>

#include "economy/EconomySettings.h"
#include "foundation/SharedData.h"
#include "foundation/text/Localization.h"
#include "menus/UI.h"
#include "menus/shop/StorePrice.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

Ref<MediatorCoinShop> MediatorCoinShop::Create(SharedData& shared, IAPSource iapSource) {
    auto& flow = shared.mediatorManager->Add<MediatorCoinShop>();
    flow.shared = shared;
    flow.iapSource = iapSource;

    CoinShopWindow& window = *shared.UI->coinShopWindow;
    window.Show(false);
    window.SetListeners({&flow, &MediatorCoinShop::OnBuy}, {&flow, &MediatorCoinShop::DestroyMediator});
    window.SetDetails(GetCoinsPackPricesStrings(), GetCoinsPackQuanitiesStrings());
    return flow;
}

CoinShopWindow::PackTexts MediatorCoinShop::GetCoinsPackPricesStrings() {
    CoinShopWindow::PackTexts prices;
    for (int i = 0; i < CoinShopWindow::packCount; ++i) prices[i] = GetStorePriceText(GetProductType(i));
    return prices;
}

CoinShopWindow::PackTexts MediatorCoinShop::GetCoinsPackQuanitiesStrings() {
    CoinShopWindow::PackTexts coins;
    for (int i = 0; i < CoinShopWindow::packCount; ++i)
        coins[i] = std::to_string(EconomySettings::GetCoinsForPack(i));
    return coins;
}

CoinShopWindow::PackTexts MediatorCoinShop::GetCoinsPackNames() {
    constexpr std::array<const char*, CoinShopWindow::packCount> names{"Basic pack", "Starter pack",
                                                                       "Advanced pack", "Ultimate pack"};
    CoinShopWindow::PackTexts translated;
    std::ranges::transform(names, translated.begin(),
                           [](const char* name) { return Localization::Translate(name); });
    return translated;
}

CoinShopWindow::PackTexts MediatorCoinShop::GetCoinsPackReportNames() {
    return {"基础包", "新手包", "高级包", "终极包"};
}

// Relies on the coin packs being consecutive in the enum: index 2 gives the value of `CoinsPack1`
// plus 2. An index outside 0 to 3 gives `Undefined`, not some unrelated product.
IAPProductType MediatorCoinShop::GetProductType(int packIndex) {
    if (packIndex < 0 || packIndex >= CoinShopWindow::packCount) return IAPProductType::Undefined;
    return static_cast<IAPProductType>(static_cast<int>(IAPProductType::CoinsPack1) + packIndex);
}

void MediatorCoinShop::OnPurchased() {
    shared->UI->coinShopWindow->Hide(false);
    DestroyMediator();
}

}  // namespace Brimo
