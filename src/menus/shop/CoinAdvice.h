#pragma once

#include <optional>

#include "economy/save/UserLevelData.h"

namespace Brimo {

class IEconomy;

/// How a player who is short of coins could get them.
struct CoinAdvice {
    enum class Selection { None, Watch, Stars, Record, Buy };

    bool rewardedAdEnabled = false;
    /// The first level that still has stars to give.
    std::optional<UserLevelData> starsLevel;
    /// Any level that has all its stars.
    std::optional<UserLevelData> recordLevel;
    /// The smallest pack that covers the shortage, leaving the very smallest aside.
    int coinPackIndex = -1;
    /// The way to recommend.
    Selection selectedOption = Selection::None;

    static CoinAdvice For(const IEconomy& economy, int missingAmount, bool isVideoReady, int videosStarted);
};

}  // namespace Brimo
