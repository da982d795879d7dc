#pragma once

#include "engine/core/Callback.h"
#include "menus/shop/CoinAdvice.h"
#include "menus/shop/PurchasingMediator.h"
#include "services/ads/AdTypes.h"

namespace Brimo {

class NotEnoughCoinsWindowNew;

/// Offers ways to get the coins that are missing for a level or a sphere.
class MediatorNotEnoughCoins : public PurchasingMediator {
public:
    using ShowSource = NotEnoughCoinsSource;
    using Selection = CoinAdvice::Selection;

    /// The videos started from this flow since the program began.
    static inline constinit int rewardedAdWatchCount = 0;

    /// `onContinue` runs when the player got coins or chose a level to play for them, not when they close the
    /// window. `startLevel` then gets that level's id.
    static Ref<MediatorNotEnoughCoins> Create(SharedData& shared, ShowSource showSource, int missingAmount,
                                              Callback<> onContinue, Callback<int> startLevel);

    /// For the button of the older `NotEnoughCoinsWindow`: goes on to the coin shop.
    void OnOldBuy();

private:
    NotEnoughCoinsWindowNew& Window() const;
    void ShowWindow();
    void OnWatch();
    void OnRewardedAdResult(ShowResult result);
    void OnStars() { Play(advice.starsLevel, NotEnoughCoinsAction::Get3Stars); }
    void OnRecord() { Play(advice.recordLevel, NotEnoughCoinsAction::BeatYourTime); }
    void Play(const std::optional<UserLevelData>& level, NotEnoughCoinsAction action);
    void OnBuy();
    void OnPurchased() override { Continue(); }
    void OnClose();
    void Continue();
    void Report(NotEnoughCoinsAction action) const;

    Callback<> OnContinue;
    Callback<int> StartLevel;
    ShowSource showSource = ShowSource::BuyLevel;
    int missingAmount = 0;
    CoinAdvice advice;
};

}  // namespace Brimo
