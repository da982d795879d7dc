/*
 * Connects to the platform's store and passes its answers on to the callbacks set by
 * `setPurchaseCallback`. Initialisation hands the store its default catalog, and the controller
 * and extensions that come back in `OnInitialized` are what buying and restoring work through. A
 * purchase that starts in `BuyRemoveAds` ends in `ProcessPurchase` or `OnPurchaseFailed`, which
 * run whichever callbacks were set last.
 */
#include "services/store/KelvorPurchase.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "services/PlatformServices.h"

namespace Brimo {

void KelvorPurchase::setPurchaseCallback(Callback<> _purchase_succ, Callback<> _purchase_fail,
                                         Callback<> _restore_succ, Callback<> _restore_fail) {
    purchaseSucceeded = std::move(_purchase_succ);
    purchaseFailed = std::move(_purchase_fail);
    restoreSucceeded = std::move(_restore_succ);
    restoreFailed = std::move(_restore_fail);
}

void KelvorPurchase::InitializePurchasing() {
    // A failed attempt leaves `store` empty, so a later call gets past this check and asks again.
    if (store.IsInitialized()) return;
    const auto& service = PlatformServices::Get().store;
    // Without a store service the catalog is empty, and `StoreConnection::Initialize` reports the
    // failure to `OnInitializeFailed`.
    const auto catalog = service ? service->DefaultCatalog() : std::vector<ProductDefinition>();
    for (const ProductDefinition& product : catalog) {
        Log::Info("product:{}", product.id);
        for (const auto& [storeName, id] : product.storeSpecificIds)
            Log::Info("stordId:{},{}", id, storeName);
    }
    StoreConnection::Initialize(*this, catalog);
}

bool KelvorPurchase::BuyRemoveAds() {
    if (Application::IsEditor()) {
        Log::Info("购买去广告!");
    } else if (!store.IsInitialized()) {
        Log::Info("没出初始化");
        // The store answers on a later frame, so this click ends with false; a later one can buy
        // once `OnInitialized` has run.
        InitializePurchasing();
    } else if (const StoreProduct* const product =
                   store.FindForSale(Settings::GetString("removeAdsProductId"))) {
        Log::Info("Purchasing product asychronously: '{0}'", product->id);
        // The result may arrive before this call returns, so the callbacks must be set before
        // `BuyRemoveAds` is called.
        store.m_StoreController->InitiatePurchase(*product);
        return true;
    } else {
        Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
    }
    return false;
}

void KelvorPurchase::OnRestore() {
    if (Application::IsEditor()) return Log::Info("Restore success!");
    if (!StoreConnection::PlatformRestores()) {
        return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                         EnumName(Device::GetPlatform()));
    }
    const auto onFinished = [this](bool isRestored) {
        Log::Info(isRestored ? "Restore success!" : "Restore Failed!");
        isRestored ? restoreSucceeded() : restoreFailed();
    };
    // The extensions are null until `OnInitialized` has run, so this ends as a failed restore
    // instead of calling through them.
    if (!store.IsInitialized()) return onFinished(false);
    store.m_StoreExtensionProvider->RestoreTransactions({this, onFinished});
}

void KelvorPurchase::OnInitialized(Ref<IStoreController> controller,
                                   Ref<IStoreExtensionProvider> extensions) {
    Log::Info("OnInitialized: PASS");
    store = {controller, extensions};
}

void KelvorPurchase::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
}

PurchaseProcessingResult KelvorPurchase::ProcessPurchase(const StorePurchase& purchase) {
    Log::Info("ProcessPurchase: PASS. Product: '{0}'", purchase.productId);
    purchaseSucceeded();
    // Complete ends the matter with the store; Pending would have the purchase delivered again at
    // the next initialisation.
    return PurchaseProcessingResult::Complete;
}

void KelvorPurchase::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    purchaseFailed();
    Log::Info("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId,
              EnumName(reason));
}

}  // namespace Brimo
