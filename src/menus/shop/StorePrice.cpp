/*
 * Builds a product's price text from the amount and currency that the store wrapper gives.
 */
#include "menus/shop/StorePrice.h"

#include "engine/core/Log.h"
#include "foundation/GameCommon.h"
#include "services/store/IAPWrapper.h"

namespace Brimo {

std::string GetStorePriceText(IAPProductType product) {
    const std::string id = IAPWrapper::ProductTypeToProductId(product);
    const std::string currency = IAPWrapper::GetPriceCurrency(id, true);
    const std::string symbol = GameCommon::GetCurrencySymbol(currency);
    const std::string price = IAPWrapper::GetPrice(id, true).ToString();
    Log::Debug("Price of {}: {} {} ({})", id, price, currency, symbol);
    // An empty symbol means the currency has none known, and only then does its code appear, after
    // the amount.
    return symbol.empty() ? price + " " + currency : symbol + price;
}

}  // namespace Brimo
