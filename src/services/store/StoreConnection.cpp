/*
 * Starts the platform's store for a listener and looks up products that can be bought at the
 * moment.
 */
#include "services/store/StoreConnection.h"

#include "engine/platform/Device.h"
#include "services/PlatformServices.h"

namespace Brimo {

void StoreConnection::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) {
    if (const auto& store = PlatformServices::Get().store) {
        store->Initialize(listener, std::move(products));
    } else {
        // This answer comes inside the call, while a store's own comes on a later frame, so the
        // listener must be ready for either.
        listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
}

bool StoreConnection::PlatformRestores() {
    const Device::Platform platform = Device::GetPlatform();
    return platform == Device::Platform::IPhonePlayer || platform == Device::Platform::OSXPlayer;
}

const StoreProduct* StoreConnection::FindForSale(const std::string& productID) const {
    // The controller is null before initialisation, so the lookup is skipped and the product
    // counts as not for sale.
    const StoreProduct* const product = IsInitialized() ? m_StoreController->WithID(productID) : nullptr;
    return product && product->availableToPurchase ? product : nullptr;
}

}  // namespace Brimo
