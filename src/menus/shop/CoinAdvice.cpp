/*
 * Works out how a player short of coins could get more: a video, a coin pack, a record or missing
 * stars. `For` gathers the options first, and `Recommend` then picks one by the size of the
 * shortage.
 */
#include "menus/shop/CoinAdvice.h"

#include "economy/EconomySettings.h"
#include "economy/IEconomy.h"
#include "engine/core/Random.h"

namespace Brimo {

namespace {

using Selection = CoinAdvice::Selection;

constexpr int firstOfferedPack = 1;
constexpr int largestPack = 3;
constexpr int recommendedVideos = 2;
// Shortages, in coins.
constexpr int mostForVideo = 500;
constexpr int mostForRecord = 300;
constexpr int mostForPlaying = 2500;

Selection Recommend(const CoinAdvice& advice, int missingAmount, int videosStarted) {
    // The first rule that fits wins. Missing 400 with a video ready gives `Watch`, but after two
    // videos it gives `Stars`, or `None` if no level lacks them.
    if (missingAmount <= mostForVideo && videosStarted < recommendedVideos && advice.rewardedAdEnabled)
        return Selection::Watch;
    if (missingAmount > mostForPlaying) return Selection::Buy;
    if (missingAmount <= mostForRecord && advice.recordLevel) return Selection::Record;
    return advice.starsLevel ? Selection::Stars : Selection::None;
}

}  // namespace

CoinAdvice CoinAdvice::For(const IEconomy& economy, int missingAmount, bool isVideoReady, int videosStarted) {
    CoinAdvice advice;
    advice.rewardedAdEnabled = isVideoReady;
    // Stops at the first pack that holds more than the shortage; an equal one is passed over. The
    // largest stays even if it falls short.
    advice.coinPackIndex = firstOfferedPack;
    while (advice.coinPackIndex < largestPack &&
           EconomySettings::GetCoinsForPack(advice.coinPackIndex) <= missingAmount)
        ++advice.coinPackIndex;

    std::vector<UserLevelData> mastered;
    for (const UserLevelData& level : economy.GetAllUserLevelData()) {
        if (!economy.GetLevelSettings(level.levelID)) continue;
        if (level.GetStars() >= EconomyConfig::starsCount) {
            mastered.push_back(level);
        } else if (!advice.starsLevel || level.levelID < advice.starsLevel->levelID) {
            // Whatever order the levels come in, the lowest id without full stars remains.
            advice.starsLevel = level;
        }
    }
    if (!mastered.empty())
        advice.recordLevel = mastered[Random::Shared().Range(0, static_cast<int>(mastered.size()))];

    advice.selectedOption = Recommend(advice, missingAmount, videosStarted);
    return advice;
}

}  // namespace Brimo
