/*
 * Carries out the purchase, suggestion and preview steps that sphere flows share. OnBuySphere is
 * the main path: it checks the coins, buys through the economy, selects the sphere if it ranks
 * above the current one, and then updates the window, the menu and the analytics. The functions
 * keep no state of their own; they work on what SharedData points to.
 */
#include "menus/spheres/SpheresMediatorsHelper.h"

#include "foundation/SharedData.h"
#include "gameplay/visual/SphereManager.h"
#include "gameplay/visual/VisualSphereGarageController.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/shop/MediatorNotEnoughCoins.h"
#include "menus/spheres/SelectCurrentSphereWindow.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/widgets/PlayerSphereDisplay.h"

namespace Brimo {

namespace SpheresMediatorsHelper {

int GetNextToUpgradeSphereIndex(const SharedData& shared, const IEconomy::SpheresAvailability& availability) {
    const IEconomy& economy = *shared.economy;
    // Walks down from the top and stops at the first sphere owned. With 0 and 1 owned, 4 and 3
    // fail because the one below is missing, and 2 is returned if the coins cover it. If they
    // don't, or the top sphere is owned, the result is -1.
    for (int i = EconomyConfig::sphereTiersCount - 1; i >= 1 && !availability[i]; --i) {
        if (availability[i - 1] && economy.GetSphereCost(i) <= economy.GetCoins()) return i;
    }
    return -1;
}

int SuggestSphere(const SharedData& shared) {
    const int index = GetNextToUpgradeSphereIndex(shared, shared.economy->GetUserSpheresAvailability());
    if (index >= 0) shared.menuUI->selectCurrentSphereWindow->DoHighlight(index);
    return index;
}

BuyOrder GetBuyOrder(const SharedData& shared, int sphereIndex) {
    // A tier is an index + 1, so the highest tier owned is also the index of the next sphere up.
    const int highestTier = shared.economy->GetHighestUserSphereTier();
    if (sphereIndex != highestTier) return sphereIndex > highestTier ? BuyOrder::Forward : BuyOrder::Back;
    // Owning as many spheres as the index means no gap below: for index 2, owning 0 and 1 is
    // complete, owning 1 alone is not.
    return shared.economy->GetUserSpheresCount() == sphereIndex ? BuyOrder::NextComplete
                                                                : BuyOrder::NextIncomplete;
}

void OnBuySphere(SharedData& shared, int sphereIndex, Callback<> OnNotEnoughCoinsContinue,
                 BuySphereSource buySphereSource, BuyOrder buyOrder, Callback<int> StartLevel) {
    constexpr float glideSeconds = 0.3f;
    IEconomy& economy = *shared.economy;
    // Read before the purchase, so a success is reported with the balance from before paying.
    const int coins = economy.GetCoins();
    const auto report = [&](BuySphereAction action) {
        if (shared.analyticsController)
            shared.analyticsController->LogBuySphere(sphereIndex + 1, coins, buySphereSource, action,
                                                     buyOrder);
    };

    // Exactly enough is enough: a cost of 500 leaves 80 missing with 420 coins and 0 with 500.
    if (const int missing = economy.GetSphereCost(sphereIndex) - coins; missing > 0) {
        const bool isBeforeRun =
            buySphereSource == BuySphereSource::Play || buySphereSource == BuySphereSource::PlayHint;
        const auto source =
            isBeforeRun ? NotEnoughCoinsSource::BuySpherePlay : NotEnoughCoinsSource::BuySphereShop;
        MediatorNotEnoughCoins::Create(shared, source, missing, std::move(OnNotEnoughCoinsContinue),
                                       std::move(StartLevel));
        return report(BuySphereAction::NotEnoughCoins);
    }
    if (!economy.BuySphere(sphereIndex)) return;

    SelectCurrentSphereWindow& window = *shared.menuUI->selectCurrentSphereWindow;
    // Buying a sphere below the selected one leaves both the selection and the carousel as they
    // are.
    const bool isUpgrade =
        economy.GetSelectedSphereIndex() < sphereIndex && economy.SetSelectedSphereIndex(sphereIndex);
    if (isUpgrade) {
        window.GoToIndex(sphereIndex, false);
        UpdatePlayerSphereDisplay(shared);
    }
    // After an upgrade the reveal waits for the carousel's glide; otherwise there is no move to
    // wait for.
    window.DoUnlock(sphereIndex, isUpgrade ? glideSeconds : 0.0f);
    report(BuySphereAction::Success);
}

void ShowSphereView(const SharedData& shared, int sphereIndex) {
    // All views go off first, so that the previous sphere does not stay beside the new one.
    shared.sphereManager->DeactivateAllSphereViews();
    VisualSphereView& view = shared.sphereManager->GetSphereView(sphereIndex);
    SphereManager::PrepareForGarage(view, shared.UI->sphereRenderContainer->GetTransform()).Show();
}

void UpdatePlayerSphereDisplay(const SharedData& shared) {
    const UI& ui = *shared.UI;
    const DuravOdadidData& sphere = shared.economy->GetCurrentUserSphere();
    ui.playerSphereDisplay->SetTier(sphere.tier);
    ui.playerSphereDisplay->ShowExclamation(false);
    ui.sphereRenderContainer->SetActive(true);
    ui.sphereRenderShadow->SetActive(false);
    ShowSphereView(shared, sphere.sphereIndex());
}

}  // namespace SpheresMediatorsHelper

}  // namespace Brimo
