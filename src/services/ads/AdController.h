#pragma once

#include "engine/core/Callback.h"
#include "foundation/IStorable.h"
#include "services/ads/AdTypes.h"

namespace Brimo {

class Fields;

/// When ads were shown and may next be. All times are seconds of total play time.
class AdStorableData : public IStorable {
public:
    float LastIntestitialShowTotalPlayTime = 0.0f;
    float InterstitialNotBefore = 0.0f;
    float LastRewardedNotEnoughCoinsShowTotalPlayTime = 0.0f;
    bool InterstitialFinishLevelPlacementEnabled = true;
    bool InterstitialRespawnPlacementEnabled = false;
    bool InterstitialChangeScreenPlacementEnabled = false;
    int InterstitialFinishTimeInterval = 120;
    int InterstitialRespawnTimeInterval = 180;
    int InterstitialChangeScreenTimeInterval = 240;
    int InterstitialFinishedOnboardingLastUnlockedLevel = 6;
    int InterstitialOnboardingTimeInterval = 300;
    int InterstitialDelayForIAP = 600;
    int InterstitialDelayForRewarded = 120;
    int InterstitialDelayForAppBackground = 120;
    bool someValueChanged = false;

    /// Moves the not-before time to `seconds` from now, if that is later.
    void Delay(int seconds);

    void Save() override;
    void Load() override;
    void DescribeFields(Fields& fields);
};

using ShowAdCallback = Callback<ShowResult>;

/// The game's facade for full-screen ads. A callback may come inside the call that asked.
namespace AdController {

/// Starts the publisher's analytics and ads.
void Init();

/// Always: the publisher's ad manager decides.
bool CanShowInterstitial(InterstitialAdPlacement placement, int lastUnlockedLevel);
void ShowInterstitial(InterstitialAdPlacement placement, ShowAdCallback callback, int lastUnlockedLevel);
/// Starts loading a video when none is ready.
bool CanShowRewarded(RewardedAdPlacement placement);
/// Gives exactly one result: `Finished` earns the reward.
void ShowRewarded(RewardedAdPlacement placement, ShowAdCallback callback);

void AddInterstitialDelayForIAP();
void ResetDelays_DEBUG();
const AdStorableData& persistentAdData();

}  // namespace AdController
}  // namespace Brimo
