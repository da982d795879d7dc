#pragma once

#include <array>
#include <functional>

#include "economy/IAPProductType.h"
#include "engine/scene/GameObject.h"
#include "services/store/IStoreService.h"

namespace Brimo {

struct IAPProduct {
    std::string_view ProductID;
    ProductKind ProductType;
    Decimal fallbackPrice = {};  ///< US dollars.
};

/// The game's one gateway to the store. The economy grants what is bought.
class IAPWrapper : public Component, public IStoreListener {
public:
    /// By `IAPProductType`.
    static constexpr std::array<IAPProduct, 10> IAPProducts{{
        {"com.marvane.brimotrail.diamonds1", ProductKind::Consumable},
        {"com.marvane.brimotrail.diamonds2", ProductKind::Consumable},
        {"com.marvane.brimotrail.diamonds3", ProductKind::Consumable},
        {"com.marvane.brimotrail.diamonds4", ProductKind::Consumable},
        {"com.marvane.brimotrail.diamonds5", ProductKind::Consumable},
        {"com.marvane.brimotrail.removeads", ProductKind::NonConsumable, {299, 2}},
        {"com.kelvor.duravodadid.coin1", ProductKind::Consumable, {199, 2}},
        {"com.kelvor.duravodadid.coin2", ProductKind::Consumable, {499, 2}},
        {"com.kelvor.duravodadid.coin3", ProductKind::Consumable, {999, 2}},
        {"com.kelvor.duravodadid.coin4", ProductKind::Consumable, {1999, 2}},
    }};

    /// Every outcome of every purchase, possibly inside `PurchaseProduct`; Completed only once the economy
    /// has granted it. A flow subscribes before it buys and unsubscribes in its handler.
    Event<IAPProductType, IAPPurchaseResult> IAPPurchaseProductEventHandler;
    /// Grants a purchase. On false the store keeps it and delivers it again at its next start.
    std::function<bool(IAPProductType)> IAPPurchaseSuccessEconomicHandler;
    /// Also when there was nothing to restore.
    Callback<> restoreFailed;

    /// Made, and connected to the store, on first use in each scene.
    static Ref<IAPWrapper> Instance();

    void PurchaseProduct(IAPProductType productType);
    void RestorePurchases();
    static bool IAPIsInitialized();

    /// The store's word for a product on sale. Otherwise the table's, if asked for, or else 0 and "".
    static Decimal GetPrice(const std::string& productID, bool returnDefaultIfNotFound);
    static std::string GetPriceCurrency(const std::string& productID, bool returnDefaultIfNotFound);
    /// "undefined" for a type outside the table.
    static std::string ProductTypeToProductId(IAPProductType productType);
    static IAPProductType productIDToIAPProductType(std::string_view productID);

    void OnInitialized(Ref<IStoreController> controller, Ref<IStoreExtensionProvider> extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

private:
    void InitializePurchasing();
    bool GrantOnce(IAPProductType type, const std::string& transactionId) const;
};

}  // namespace Brimo
