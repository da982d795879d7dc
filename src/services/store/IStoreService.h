#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "services/store/Decimal.h"

namespace Brimo {

enum class ProductKind { Consumable, NonConsumable };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, UserCancelled, Unknown };
/// A purchase left pending is delivered again whenever the store is initialised.
enum class PurchaseProcessingResult { Complete, Pending };

/// A product as the game asks the store for it.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// By store, where that store knows it under another id.
    std::map<std::string, std::string> storeSpecificIds = {};
};

/// A product as the store offers it.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductKind kind = ProductKind::Consumable;
    Decimal localizedPrice;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
};

struct StorePurchase {
    std::string productId;
    /// The same each time that this purchase is delivered.
    std::string transactionId;
};

/// One listener's connection to the store.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Null for an unknown id.
    virtual const StoreProduct* WithID(const std::string& id) const = 0;
    /// Ends in exactly one `ProcessPurchase` or `OnPurchaseFailed`, possibly inside this call.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

/// What only some stores can do.
class IStoreExtensionProvider {
public:
    virtual ~IStoreExtensionProvider() = default;

    /// Delivers the non-consumable products bought earlier, then answers whether there were any.
    virtual void RestoreTransactions(Callback<bool> onFinished) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(Ref<IStoreController> controller, Ref<IStoreExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

/// The platform's store.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    /// Answers the listener on a later frame.
    virtual void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;
    /// The products that the publisher has set up with the store.
    virtual std::vector<ProductDefinition> DefaultCatalog() const = 0;
};

}  // namespace Brimo
