#pragma once

#include "services/store/IStoreService.h"

namespace Brimo {

/// What a store listener keeps of the store once that is initialised.
struct StoreConnection {
    Ref<IStoreController> m_StoreController;
    Ref<IStoreExtensionProvider> m_StoreExtensionProvider;

    /// Fails at once where there is no store.
    static void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products);
    /// Only Apple's stores restore on request; the others do so by themselves.
    static bool PlatformRestores();

    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    /// Null unless the store knows the product and can sell it now.
    const StoreProduct* FindForSale(const std::string& productID) const;
};

}  // namespace Brimo
