#pragma once

namespace Brimo {

/// What the store sells, in the order of its product table.
enum class IAPProductType {
    Diamonds1,
    Diamonds2,
    Diamonds3,
    Diamonds4,
    Diamonds5,
    RemoveAds,
    CoinsPack1,
    CoinsPack2,
    CoinsPack3,
    CoinsPack4,
    Undefined,
};

enum class IAPPurchaseResult { Undefined, Completed, IAPNotInitialised, ProductNotAvailable, PurchaseFailed };

}  // namespace Brimo
