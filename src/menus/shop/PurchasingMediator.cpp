/*
 * Carries one store purchase from the request to its outcome. `Purchase` locks the screen and
 * subscribes to the store's event; `OnPurchaseOutcome` undoes both, logs the result and calls
 * `OnPurchased` only for a completed purchase.
 */
#include "menus/shop/PurchasingMediator.h"

#include "foundation/SharedData.h"
#include "foundation/text/Localization.h"
#include "menus/UI.h"
#include "services/analytics/AnalyticsController.h"
#include "services/store/IAPWrapper.h"
#include "services/views/PopupView.h"

namespace Brimo {

void PurchasingMediator::Purchase(IAPProductType product, IAPSource source) {
    // The outcome event does not carry the source, so it is kept here for the closing log entry.
    pendingSource = source;
    shared->UI->SetScreenLocked(true);
    shared->analyticsController->LogIAPStarted(product, source);
    // Subscribed before the request, so that even an outcome reported from within
    // `PurchaseProduct` is heard.
    IAPWrapper::Instance()->IAPPurchaseProductEventHandler.Add(this, &PurchasingMediator::OnPurchaseOutcome);
    IAPWrapper::Instance()->PurchaseProduct(product);
}

void PurchasingMediator::OnPurchaseOutcome(IAPProductType product, IAPPurchaseResult result) {
    shared->UI->SetScreenLocked(false);
    IAPWrapper::Instance()->IAPPurchaseProductEventHandler.Remove(this,
                                                                  &PurchasingMediator::OnPurchaseOutcome);
    shared->analyticsController->LogIAPFinished(product, pendingSource, result);
    if (result == IAPPurchaseResult::Completed) return OnPurchased();
    // The store has taken the money, so the player must hear why nothing came; it comes at the next start.
    if (result == IAPPurchaseResult::NotGranted) PopupView::Show(Localization::Translate("BuyFail"));
}

}  // namespace Brimo
