/*
 * Offers a player short of coins four ways out: a video, a level with stars left, a record to beat
 * or a coin pack. `Create` takes the advice once, and the window, the button handlers and the
 * reports all read that copy, so what is shown, started and logged agrees. A finished video, a
 * completed purchase and a chosen level all end in `Continue`, while closing the window ends the
 * flow without calling `OnContinue`.
 */
#include "menus/shop/MediatorNotEnoughCoins.h"

#include "economy/EconomySettings.h"
#include "economy/IEconomy.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "foundation/SharedData.h"
#include "foundation/storage/UserPrefs.h"
#include "menus/Funnel.h"
#include "menus/MenuUI.h"
#include "menus/shop/MediatorCoinShop.h"
#include "menus/shop/NotEnoughCoinsWindow.h"
#include "menus/shop/NotEnoughCoinsWindowNew.h"
#include "services/ads/AdController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

namespace {

// The same placement must be used to ask for a video, to show it and to log it.
constexpr auto placement = RewardedAdPlacement::NotEnoughCoins;

/// By `CoinAdvice::Selection`.
constexpr std::array suggestedActions{NotEnoughCoinsAction::None, NotEnoughCoinsAction::FreeCoins,
                                      NotEnoughCoinsAction::Get3Stars, NotEnoughCoinsAction::BeatYourTime,
                                      NotEnoughCoinsAction::CoinsShop};

const StaticReset reset(MediatorNotEnoughCoins::rewardedAdWatchCount);

std::string Gain(int coins) {
    return "+" + std::to_string(coins);
}

}  // namespace

Ref<MediatorNotEnoughCoins> MediatorNotEnoughCoins::Create(SharedData& shared, ShowSource showSource,
                                                           int missingAmount, Callback<> onContinue,
                                                           Callback<int> startLevel) {
    auto& flow = shared.mediatorManager->Add<MediatorNotEnoughCoins>();
    flow.shared = shared;
    flow.showSource = showSource;
    flow.missingAmount = missingAmount;
    flow.OnContinue = std::move(onContinue);
    flow.StartLevel = std::move(startLevel);
    // A snapshot: a video that gets ready or expires later does not change the card, which is why
    // `OnWatch` asks again.
    flow.advice = CoinAdvice::For(*shared.economy, missingAmount, AdController::CanShowRewarded(placement),
                                  rewardedAdWatchCount);

    Log::Info("!!!! show not enough coin window");
    flow.ShowWindow();
    Funnel::LogAdOffer("coin_free", flow.advice.rewardedAdEnabled ? "impression" : "fail");
    flow.Report(NotEnoughCoinsAction::Show);
    return flow;
}

void MediatorNotEnoughCoins::OnOldBuy() {
    shared->menuUI->notEnoughCoinsWindow->Hide(false);
    // Every source other than `BuyLevel` is logged as `BuySphere`.
    MediatorCoinShop::Create(*shared,
                             showSource == ShowSource::BuyLevel ? IAPSource::BuyLevel : IAPSource::BuySphere);
    OnContinue();
    DestroyMediator();
}

NotEnoughCoinsWindowNew& MediatorNotEnoughCoins::Window() const {
    return *shared->menuUI->notEnoughCoinsWindowNew;
}

void MediatorNotEnoughCoins::ShowWindow() {
    using namespace EconomySettings;
    using Flow = MediatorNotEnoughCoins;
    // Without a level the name is empty, and the card that would show it is disabled.
    const auto nameOf = [this](const std::optional<UserLevelData>& level) {
        return level ? shared->economy->GetLevelSettings(level->levelID)->levelName : std::string();
    };
    // Binds by position, so this list must follow the field order of `CoinAdvice`. The two levels
    // have the same type, so swapping them would still compile.
    const auto& [hasVideo, starsLevel, recordLevel, pack, recommended] = advice;

    NotEnoughCoinsWindowNew& window = Window();
    window.Show(false);
    window.SetListeners({this, &Flow::OnWatch}, {this, &Flow::OnStars}, {this, &Flow::OnRecord},
                        {this, &Flow::OnBuy}, {this, &Flow::OnClose});
    window.SetDetails(missingAmount);
    window.SetWatchDetails(Gain(rewardedAdReward), hasVideo, recommended == Selection::Watch);

    // The gain counts only the stars still to be won: with a `starsCount` of 3 and 1 star held, it
    // is 2 star rewards plus the finish reward.
    const int starsLeft = starsLevel ? EconomyConfig::starsCount - starsLevel->GetStars() : 0;
    window.SetStarsDetails(nameOf(starsLevel), Gain(starsLeft * levelStarReward + levelFinishReward),
                           starsLevel.has_value(), recommended == Selection::Stars);
    window.SetRecordDetails(nameOf(recordLevel), Gain(levelNewRecordReward + levelFinishReward),
                            recordLevel ? recordLevel->GetBestTime() : 0, recordLevel.has_value(),
                            recommended == Selection::Record);
    window.SetBuyDetails(pack, MediatorCoinShop::GetCoinsPackNames()[pack], Gain(GetCoinsForPack(pack)),
                         MediatorCoinShop::GetCoinsPackPricesStrings()[pack], recommended == Selection::Buy);
}

void MediatorNotEnoughCoins::OnWatch() {
    // Logged before the check, so a click counts even when no video can be shown any more.
    Funnel::LogAdOffer("coin_free", "click");
    if (!AdController::CanShowRewarded(placement)) return;
    // Counts videos started, not finished. The next `Create` hands the number to
    // `CoinAdvice::For`.
    ++rewardedAdWatchCount;
    Report(NotEnoughCoinsAction::FreeCoins);
    // The last argument marks the start; `OnRewardedAdResult` logs the real result with false.
    shared->analyticsController->LogRewardedAd(placement, ShowResult::Skipped, true);
    AdController::ShowRewarded(placement, {this, &MediatorNotEnoughCoins::OnRewardedAdResult});
}

void MediatorNotEnoughCoins::OnRewardedAdResult(ShowResult result) {
    shared->analyticsController->LogRewardedAd(placement, result, false);
    // A video that was not finished pays nothing and leaves the window open for another choice.
    // After a finished one the coins are added before `Continue`, so `OnContinue` already finds
    // them in the balance.
    if (result != ShowResult::Finished) return;
    // The player sees these coins at once, so they must outlive a kill.
    shared->economy->AddCoins(EconomySettings::rewardedAdReward);
    shared->economy->Save();
    UserPrefs::Save();
    Continue();
}

void MediatorNotEnoughCoins::Play(const std::optional<UserLevelData>& level, NotEnoughCoinsAction action) {
    if (!level) return;
    Report(action);
    Continue();
    // Tiers count from 1 and indices from 0, so a highest tier of 3 selects index 2. The sphere is
    // chosen before `StartLevel`, so the level starts with it selected.
    shared->economy->SetSelectedSphereIndex(shared->economy->GetHighestUserSphereTier() - 1);
    StartLevel(level->levelID);
}

void MediatorNotEnoughCoins::OnBuy() {
    // Logs the choice, whether or not the purchase then succeeds. The window stays open meanwhile,
    // and only `OnPurchased` leads on to `Continue`.
    Report(NotEnoughCoinsAction::CoinsShop);
    Purchase(MediatorCoinShop::GetProductType(advice.coinPackIndex), IAPSource::NotEnoughCoins);
}

void MediatorNotEnoughCoins::OnClose() {
    Report(NotEnoughCoinsAction::Close);
    DestroyMediator();
}

// The common end of the ways that succeed. It must hide the window itself, whereas `OnClose`
// answers a window that is already closing.
void MediatorNotEnoughCoins::Continue() {
    Window().Hide(false);
    DestroyMediator();
    OnContinue();
}

void MediatorNotEnoughCoins::Report(NotEnoughCoinsAction action) const {
    const auto mark = [](bool isAvailable) { return isAvailable ? 'X' : '0'; };
    // One character for each of video, stars and record, in this order: a ready video and a record
    // level without a stars level give "X0X". The pack is left out, since it is always on offer.
    const std::string items{mark(advice.rewardedAdEnabled), mark(advice.starsLevel.has_value()),
                            mark(advice.recordLevel.has_value())};
    shared->analyticsController->LogNotEnoughCoins(
        shared->economy->GetCoins(), missingAmount, showSource, action,
        suggestedActions[static_cast<int>(advice.selectedOption)],
        MediatorCoinShop::GetCoinsPackReportNames()[advice.coinPackIndex], items);
}

}  // namespace Brimo
