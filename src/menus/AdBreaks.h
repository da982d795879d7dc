#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "services/ads/AdTypes.h"

namespace Brimo {

class IEconomy;

/// How the menus and the run go about showing ads.
namespace AdBreaks {

/// False, without calling back, when the player has had ads removed or none is due. The callback may come
/// inside the call.
bool TryShowInterstitial(const IEconomy& economy, InterstitialAdPlacement placement,
                         Callback<ShowResult> onOver = {});

/// Runs `next` after the break between two runs, or at once when there is none.
void ContinueAfterInterstitial(const IEconomy& economy, const Ref<Object>& owner, Callback<> next);

/// Plays a video for a reward. The player is told when none is ready, and nothing is called then. One that
/// is not watched to its end is explained in a popup, whose OK calls `onBreakConfirmed`.
void ShowRewardedVideo(const std::string& place, const Ref<Object>& owner, Callback<> onReward,
                       Callback<> onBreakConfirmed = {});

}  // namespace AdBreaks
}  // namespace Brimo
