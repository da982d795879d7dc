/*
 * Starts the services in a fixed order and then ends itself. Create adds the flow to the mediator
 * manager, runs StartServices at once and leaves Finish to a delayed call, so the caller has the
 * flow in hand before onFinishAction runs. Analytics come first, since the last steps log through
 * them, and the purchase handlers are in place before ads start.
 */
#include "menus/startup/MediatorLoadWithConsent.h"

#include "economy/Economy.h"
#include "economy/save/UserDataHandler.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tween.h"
#include "services/KelvorUtils.h"
#include "services/ads/AdController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/store/IAPWrapper.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {
namespace {

constexpr float finishDelay = 0.2f;

}  // namespace

Ref<MediatorLoadWithConsent> MediatorLoadWithConsent::Create(SharedData& shared, Callback<> onFinishAction) {
    auto& flow = shared.mediatorManager->Add<MediatorLoadWithConsent>(shared, std::move(onFinishAction));
    flow.StartServices();
    Tween::DelayedCall(flow, TweenClock::Unscaled, finishDelay, [&flow] { flow.Finish(); });
    return flow;
}

void MediatorLoadWithConsent::StartServices() {
    Application::usageReportingEnabled = true;
    shared->SetAnalyticsController(AnalyticsController::Init());

    Log::Info("before iap init");
    const Ref<IEconomy> economy = shared->economy.get();
    // Holds its own reference to the economy, since purchases can arrive after this flow is gone.
    // The result is true only if the economy accepts the product.
    IAPWrapper::Instance()->IAPPurchaseSuccessEconomicHandler = [economy](IAPProductType product) {
        return economy && economy->BuyIAPProduct(product);
    };
    Economy::OnRemoveAdsBought.Add(IAPWrapper::Instance(), KelvorUtils::SetRemoveAdBought);
    Log::Info("after iap init, before ads init.");
    AdController::Init();
    Log::Info("after ads init. before analys");

    if (UserDataHandler::corruptedDataFound)
        shared->analyticsController->LogAccount(AccountAction::Corruption);
    shared->analyticsController->StartedGame(economy->GetHighestUnlockedLevelID());
}

void MediatorLoadWithConsent::Finish() {
    DestroyMediator();
    onFinishAction();
}

}  // namespace Brimo
