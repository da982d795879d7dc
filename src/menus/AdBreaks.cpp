/*
 * Decides whether an ad is shown and what runs after it. `ContinueAfterInterstitial` builds on
 * `TryShowInterstitial` so that the flow goes on with or without an ad, while a rewarded video
 * branches on the status it ends with.
 */
#include "menus/AdBreaks.h"

#include "economy/IEconomy.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/text/Localization.h"
#include "services/ads/AdController.h"
#include "services/ads/KelvorAdManager.h"
#include "services/views/PopupView.h"

namespace Brimo {

bool AdBreaks::TryShowInterstitial(const IEconomy& economy, InterstitialAdPlacement placement,
                                   Callback<ShowResult> onOver) {
    const int lastUnlockedLevel = economy.GetHighestUnlockedLevelID();
    // A player who bought the removal is turned away before the controller is asked.
    if (economy.HasPurchasedRemoveAds() || !AdController::CanShowInterstitial(placement, lastUnlockedLevel))
        return false;
    AdController::ShowInterstitial(placement, std::move(onOver), lastUnlockedLevel);
    return true;
}

void AdBreaks::ContinueAfterInterstitial(const IEconomy& economy, const Ref<Object>& owner, Callback<> next) {
    // The result is dropped, so `next` runs however the ad ended.
    const Callback<ShowResult> onOver(owner, [next](ShowResult) { next(); });
    // A false return means that `onOver` was not used, so `next` has to be called here.
    if (!TryShowInterstitial(economy, InterstitialAdPlacement::FinishLevel, onOver)) next();
}

void AdBreaks::ShowRewardedVideo(const std::string& place, const Ref<Object>& owner, Callback<> onReward,
                                 Callback<> onBreakConfirmed) {
    const Ref<KelvorAdManager> ads = KelvorAdManager::Instance();
    if (!ads->IsReadyVideo()) return TamselUtilsTools::ShowPopViewWithVideoNotReady();
    // Both callbacks are captured by value, because the status may arrive after this function has
    // returned.
    const auto onStatus = [onReward, onBreakConfirmed](KelvorVideoStatus status) {
        if (status == KelvorVideoStatus::SUCCESS) onReward();
        // Any other status does nothing, so neither a reward nor a popup follows from it.
        if (status == KelvorVideoStatus::FAIL || status == KelvorVideoStatus::CANCEL)
            PopupView::Show(onBreakConfirmed, false, Localization::Translate("RewardBreak"));
    };
    ads->ShowVideo({owner, onStatus}, {place});
}

}  // namespace Brimo
