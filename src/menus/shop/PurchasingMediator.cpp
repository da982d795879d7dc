#include "menus/shop/PurchasingMediator.h"

#include "foundation/SharedData.h"
#include "menus/UI.h"
#include "services/analytics/AnalyticsController.h"
#include "services/store/IAPWrapper.h"

namespace Brimo {

void PurchasingMediator::Purchase(IAPProductType product, IAPSource source) {
    pendingSource = source;
    shared->UI->SetScreenLocked(true);
    shared->analyticsController->LogIAPStarted(product, source);
    IAPWrapper::Instance()->IAPPurchaseProductEventHandler.Add(this, &PurchasingMediator::OnPurchaseOutcome);
    IAPWrapper::Instance()->PurchaseProduct(product);
}

void PurchasingMediator::OnPurchaseOutcome(IAPProductType product, IAPPurchaseResult result) {
    shared->UI->SetScreenLocked(false);
    IAPWrapper::Instance()->IAPPurchaseProductEventHandler.Remove(this,
                                                                  &PurchasingMediator::OnPurchaseOutcome);
    shared->analyticsController->LogIAPFinished(product, pendingSource, result);
    if (result == IAPPurchaseResult::Completed) OnPurchased();
}

}  // namespace Brimo
