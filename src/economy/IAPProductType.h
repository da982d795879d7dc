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

/// `NotGranted`: paid for, but the game could not keep it yet, so the store delivers it again at its next
/// start.
enum class IAPPurchaseResult {
    Undefined,
    Completed,
    IAPNotInitialised,
    ProductNotAvailable,
    PurchaseFailed,
    NotGranted,
};

}  // namespace Brimo
