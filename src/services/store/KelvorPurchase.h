#pragma once

#include "engine/scene/GameObject.h"
#include "services/store/StoreConnection.h"

namespace Brimo {

/// The publisher's own store listener, for its own remove-ads product: the setting "removeAdsProductId".
/// `PurchaseView` looks for it on the object "KelvorPurchase".
class KelvorPurchase : public Component, public IStoreListener {
public:
    void setPurchaseCallback(Callback<> _purchase_succ, Callback<> _purchase_fail, Callback<> _restore_succ,
                             Callback<> _restore_fail);
    /// False when no purchase was started, so that no callback will come.
    bool BuyRemoveAds();
    void OnRestore();

    void OnInitialized(Ref<IStoreController> controller, Ref<IStoreExtensionProvider> extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

private:
    void OnStart() override { InitializePurchasing(); }
    void InitializePurchasing();

    StoreConnection store;
    Callback<> purchaseSucceeded;
    Callback<> purchaseFailed;
    Callback<> restoreSucceeded;
    Callback<> restoreFailed;
};

}  // namespace Brimo
