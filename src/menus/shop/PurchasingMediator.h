#pragma once

#include "economy/IAPProductType.h"
#include "services/analytics/AnalyticsTypes.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class SharedData;

/// A flow that sells something from the store. The screen is locked while a purchase is pending.
class PurchasingMediator : public BaseMediator {
protected:
    void Purchase(IAPProductType product, IAPSource source);
    /// The economy has granted the product. After any other outcome the player is back where they were, and
    /// told when a payment could not be kept yet.
    virtual void OnPurchased() = 0;

    Ref<SharedData> shared;

private:
    void OnPurchaseOutcome(IAPProductType product, IAPPurchaseResult result);

    IAPSource pendingSource = IAPSource::User;
};

}  // namespace Brimo
