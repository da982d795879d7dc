/*
 * Connects the game to the store and turns the store's answers into purchase events. `Instance`
 * creates the component and starts the connection; `OnInitialized` later fills the shared `store`,
 * which the purchase, restore and price methods use. `PurchaseProduct` merely starts a purchase,
 * and its outcome returns through `ProcessPurchase` or `OnPurchaseFailed`. `ProcessPurchase` has
 * `GrantOnce` call the economy's handler and remember the transaction id, so a purchase that is
 * delivered again is not granted twice. Its return value tells the store whether the purchase is
 * finished or must stay pending.
 */
#include "services/store/IAPWrapper.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Device.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "services/store/StoreConnection.h"

namespace Brimo {
namespace {

constexpr const char* grantedKey = "GrantedTransactions";
/// Far more than a store ever has unconfirmed.
constexpr std::size_t grantsRemembered = 32;

// The ids run from oldest to newest, since `GrantOnce` appends at the back and drops from the
// front.
struct GrantedTransactions {
    std::vector<std::string> ids;

    void DescribeFields(Fields& fields) { fields("ids", ids); }
};

// Shared by all instances of the wrapper, which is why the static methods can use it without one.
StoreConnection store;
const StaticReset reset(store);

void Say(std::string_view line) {
    Log::Info("IAP WRAPPER: {}", line);
}

// Null for a value outside the table. `Undefined` equals the table's size, 10, so it fails the
// test as well.
const IAPProduct* RowOf(IAPProductType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < IAPWrapper::IAPProducts.size() ? &IAPWrapper::IAPProducts[index] : nullptr;
}

}  // namespace

Ref<IAPWrapper> IAPWrapper::Instance() {
    static Ref<IAPWrapper> instance;
    // Tested on each call rather than once, because the object goes away with its scene and a new
    // one must then be made and connected.
    if (!instance) {
        instance = GameObject::Create("IAPWrapper").AddComponent<IAPWrapper>();
        instance->InitializePurchasing();
    }
    return instance;
}

void IAPWrapper::InitializePurchasing() {
    std::vector<ProductDefinition> products;
    for (const IAPProduct& row : IAPProducts)
        products.push_back({std::string(row.ProductID), row.ProductType});
    StoreConnection::Initialize(*this, std::move(products));
    Say("IAP初始化方法执行了------------");
}

void IAPWrapper::PurchaseProduct(IAPProductType productType) {
    const std::string productID = ProductTypeToProductId(productType);
    // A type outside the table gives the id "undefined", which is no product of the table, so it
    // ends in the failure event below.
    if (const StoreProduct* const product = store.FindForSale(productID)) {
        Say(fmt::format("Purchasing product asychronously: '{0}'", productID));
        // Set before the store is asked, so the status already holds while the purchase is being
        // started.
        SessionManager::SetSessionStatus(GameSessionStatus::IAP);
        store.m_StoreController->InitiatePurchase(*product);
        return;
    }
    Say(IAPIsInitialized() ? "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                             "available for purchase"
                           : "BuyProductID FAIL. Not initialized.");
    // Raised before this method returns, so a subscriber must be in place before the call. Turning
    // the id back into a type makes any value outside the table arrive as `Undefined`.
    IAPPurchaseProductEventHandler.Raise(
        productIDToIAPProductType(productID),
        IAPIsInitialized() ? IAPPurchaseResult::ProductNotAvailable : IAPPurchaseResult::IAPNotInitialised);
}

void IAPWrapper::RestorePurchases() {
    if (!IAPIsInitialized()) return Say("RestorePurchases FAIL. Not initialized.");
    if (!StoreConnection::PlatformRestores()) {
        Say("RestorePurchases FAIL. Not supported on this platform. Current = " +
            EnumName(Device::GetPlatform()));
        return restoreFailed();
    }
    Say("RestorePurchases started ...");
    const auto onFinished = [this](bool isRestored) {
        Say(fmt::format(
            "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            isRestored ? "True" : "False"));
        // A true answer raises nothing here; it says that the restore went through, not that
        // anything was bought before.
        if (!isRestored) restoreFailed();
    };
    store.m_StoreExtensionProvider->RestoreTransactions({this, onFinished});
}

bool IAPWrapper::IAPIsInitialized() {
    return store.IsInitialized();
}

Decimal IAPWrapper::GetPrice(const std::string& productID, bool returnDefaultIfNotFound) {
    // The store's localized price wins even when the table has one. Without it, removeads falls
    // back to 2.99, while the diamonds rows have no fallback price and give 0, as does an unknown
    // id.
    if (const StoreProduct* const product = store.FindForSale(productID)) return product->localizedPrice;
    const IAPProduct* const row = RowOf(productIDToIAPProductType(productID));
    return returnDefaultIfNotFound && row ? row->fallbackPrice : Decimal{};
}

std::string IAPWrapper::GetPriceCurrency(const std::string& productID, bool returnDefaultIfNotFound) {
    if (const StoreProduct* const product = store.FindForSale(productID)) return product->isoCurrencyCode;
    // Matches the table's fallback prices, which are in dollars. Unlike `GetPrice`, it does not
    // check that the id is in the table.
    return returnDefaultIfNotFound ? "USD" : "";
}

std::string IAPWrapper::ProductTypeToProductId(IAPProductType productType) {
    const IAPProduct* const row = RowOf(productType);
    return std::string(row ? row->ProductID : "undefined");
}

IAPProductType IAPWrapper::productIDToIAPProductType(std::string_view productID) {
    // An id that is not found yields the end position, 10, which this makes equal to `Undefined`.
    // It checks the count alone: the rows must also stand in the order of the enum, as the
    // position found is the type. The coin1 row, at position 6, gives the type with value 6.
    static_assert(static_cast<std::size_t>(IAPProductType::Undefined) == IAPProducts.size());
    return static_cast<IAPProductType>(std::ranges::find(IAPProducts, productID, &IAPProduct::ProductID) -
                                       IAPProducts.begin());
}

void IAPWrapper::OnInitialized(Ref<IStoreController> controller, Ref<IStoreExtensionProvider> extensions) {
    store = {controller, extensions};
    Say("IAPWrapper Initialized! IAP初始化成功！");
}

void IAPWrapper::OnInitializeFailed(InitializationFailureReason reason) {
    Say("OnInitializeFailed, IAP初始化失败， InitializationFailureReason: " + EnumName(reason));
}

PurchaseProcessingResult IAPWrapper::ProcessPurchase(const StorePurchase& purchase) {
    Say("ProcessPurchase for " + purchase.productId);
    const IAPProductType type = productIDToIAPProductType(purchase.productId);
    // An id missing from the table cannot be granted. It stays pending, so the store is not told
    // that the purchase was delivered.
    if (type == IAPProductType::Undefined) {
        Say("Purchase Processing failed for " + EnumName(type));
        IAPPurchaseProductEventHandler.Raise(type, IAPPurchaseResult::PurchaseFailed);
        return PurchaseProcessingResult::Pending;
    }
    // Also true for a transaction granted earlier. Such a repeat raises Completed again and
    // returns Complete, which lets the store close it without a second grant.
    const bool isGranted = GrantOnce(type, purchase.transactionId);
    IAPPurchaseProductEventHandler.Raise(
        type, isGranted ? IAPPurchaseResult::Completed : IAPPurchaseResult::NotGranted);
    Say((isGranted ? "Purchase Complete for " : "Purchase event not sent for ") + EnumName(type));
    return isGranted ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

// If the game ends between the grant and the store's taking note of it, the purchase comes again. The id is
// therefore written first, and reaches the disk in the same flush as what was bought.
bool IAPWrapper::GrantOnce(IAPProductType type, const std::string& transactionId) const {
    GrantedTransactions before;
    UserPrefs::LoadRecord(grantedKey, before);
    // Must come before the handler is tested: a purchase already granted can be confirmed even
    // while no handler is set.
    if (std::ranges::count(before.ids, transactionId) > 0) return true;
    // Leaves the record untouched, so the next delivery is treated as new.
    if (!IAPPurchaseSuccessEconomicHandler) return false;

    GrantedTransactions after = before;
    // With 32 ids stored, the oldest goes and the new one brings the count back to 32.
    if (after.ids.size() >= grantsRemembered) after.ids.erase(after.ids.begin());
    after.ids.push_back(transactionId);
    // No flush here. An id that reached the disk without the goods would make the next delivery
    // look granted, and the player would get nothing.
    UserPrefs::SaveRecord(grantedKey, after, Json::Layout::Compact);
    // Starts as false, so a handler that does not run to its end counts as a refusal.
    bool isGranted = false;
    Log::Guarded([&] { isGranted = IAPPurchaseSuccessEconomicHandler(type); });
    // Restores the whole earlier list, which takes the new id out and also brings back an oldest
    // id that was dropped.
    if (!isGranted) UserPrefs::SaveRecord(grantedKey, before, Json::Layout::Compact);
    return isGranted;
}

// The store's reason goes to the log alone; subscribers see `PurchaseFailed` for all of them. The
// log shows the store's own id, while the type is looked up by `product.id`, the one the table
// uses.
void IAPWrapper::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Say(fmt::format("OnPurchaseFailed: FAIL. Product: {0}, PurchaseFailureReason: {1}",
                    product.storeSpecificId, EnumName(reason)));
    IAPPurchaseProductEventHandler.Raise(productIDToIAPProductType(product.id),
                                         IAPPurchaseResult::PurchaseFailed);
}

}  // namespace Brimo
