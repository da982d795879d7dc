#pragma once

#include "debug/services/CornerMenu.h"
#include "economy/IAPProductType.h"

namespace Brimo {

/// Starts purchases by hand, and logs every outcome while it is open.
class IAPTestingUI : public CornerMenu {
public:
    IAPTestingUI() : CornerMenu("IAP", 1) {}

private:
    void DrawMenu() override;
    void OnOpenChanged() override;

    // Two, to show that an outcome reaches every subscriber.
    void IAPPurchaseProductHandler(IAPProductType productType, IAPPurchaseResult result);
    void IAPPurchaseProductHandlerEco(IAPProductType productType, IAPPurchaseResult result);
};

}  // namespace Brimo
