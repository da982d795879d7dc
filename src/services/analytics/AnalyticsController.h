/*
 * Declares the event catalogue, its parameter type and the rounding grids. Callers pass plain
 * numbers and enums, and the constructors of AnalyticsParameter turn them into text as the list
 * for an event is built. The log methods add the player's progress from the one AnalyticsData
 * member, which UpdateUserStats refreshes. App starts are reported by the caller through
 * StartedGame or ResumedGame, while quits arrive through a private handler that Init subscribes.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "economy/IAPProductType.h"
#include "gameplay/GameObjective.h"
#include "services/ads/AdTypes.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Brimo {

// Forward declarations are enough here, as both types appear in this header by reference alone.
struct DuravOdadidData;
struct RunFinishInfo;

/// One parameter of an event, its value turned into text.
struct AnalyticsParameter {
    // A view, not a copy: the text behind it must outlive the parameter. String literals meet
    // this; a temporary string would not.
    std::string_view name;
    std::string value;

    AnalyticsParameter(std::string_view name, std::string text) : name(name), value(std::move(text)) {}
    AnalyticsParameter(std::string_view name, int number) : name(name), value(std::to_string(number)) {}
    // Takes any enum type, so an enumerator is logged by its name. Without this overload an
    // unscoped enum would convert to int and show up as a number.
    template <class E>
    requires std::is_enum_v<E> AnalyticsParameter(std::string_view name, E enumerator)
        : name(name), value(EnumName(enumerator)) {}
};

/// The game's own catalogue of usage events. No service is connected to it: an event only shows in the
/// debug log, and what lasts are the counters in `AnalyticsData`.
class AnalyticsController : public Component {
public:
    /// Values up to `bound` are rounded down to a multiple of `step`. The last row takes all the rest.
    struct GridRow {
        // Compared with the value in seconds in the two grids below. In the last row it has no
        // effect: a value that small already matches the first row.
        int bound;
        int step;
    };
    // In seconds, with coarser steps as the time grows: single seconds up to a minute, half
    // minutes up to ten, five minutes up to three hours, hours up to two days, then whole days.
    static constexpr GridRow TotalPlayTimeFormatter[]{
        {60, 1}, {600, 30}, {10800, 300}, {172800, 3600}, {0, 86400}};
    // Finer than the play time grid, since runs are short: 97 seconds gives 95 here but 90 there.
    // Past five minutes the step is 30 seconds, so 400 gives 390.
    static constexpr GridRow LevelTimeFormatter[]{{60, 1}, {300, 5}, {0, 30}};
    // Looked up exactly as written, so the spelling has to match the key in the remote settings.
    static constexpr const char* BackgroundTimeForQuitGameKey = "MinumumBackgroundTime_For_QuitGame";

    /// Makes the controller, unless the scene has it already.
    static Ref<AnalyticsController> Init();

    /// What later events say of the player's progress.
    void UpdateUserStats(int lastUnlockedLevel, int unlockedLevelsCount, int totalStars);
    // Read access for other code. The reference points into this component and is valid as long as
    // the component lives.
    const AnalyticsData& Data() const { return persistentData; }

    // Call this or ResumedGame once per start, since each call raises the start counter.
    void StartedGame(int lastUnlockedLevel);
    void ResumedGame(int lastUnlockedLevel);
    void LogAccount(AccountAction action);

    void LogUILeaderboard(int currentLevel, int leaderboardPercent, LeaderboardSource source,
                          const std::string& status);
    void LogUIFeedback();
    void LogBuyLevel(int levelID, int coins, int bestSphere, BuyLevelAction action, BuyOrder order);
    void LogBuySphere(int sphereTier, int coins, BuySphereSource source, BuySphereAction action,
                      BuyOrder order);
    void LogNotEnoughCoins(int coins, int missingCoins, NotEnoughCoinsSource source,
                           NotEnoughCoinsAction action, NotEnoughCoinsAction suggestedAction,
                           const std::string& coinShopItem, const std::string& items);
    void LogWatchRace(int currentLevel, int leaderboardPercent, int selectionOffsetFromDefault,
                      int userPercent, WatchRaceStatus watchRaceStatus);

    // The run events take the sphere data and the mission type from the caller on each call; the
    // controller keeps no record of a current run.
    void LogLevelStart(int currentLevel, const DuravOdadidData& brimoData, MissionTypes missionType,
                       int currentStarCount);
    void LogLevelRestart(int currentLevel, int currentTimeInMilliseconds, int currentCheckpoint,
                         const DuravOdadidData& brimoData, MissionTypes missionType);
    void LogLevelFinish(int currentLevel, const DuravOdadidData& brimoData, const RunFinishInfo& finishInfo);
    void LogLevelPlayAgain(int currentLevel, const DuravOdadidData& brimoData,
                           const RunFinishInfo& finishInfo);
    void LogLevelQuit(int currentLevel, const DuravOdadidData& brimoData, MissionTypes missionType,
                      int currentStarCount, int runTimeInMilliseconds, int runDeaths, int currentCheckpoint);
    void LogLevelExit(int currentLevel, const DuravOdadidData& brimoData, MissionTypes missionType,
                      int currentStarCount, int runTimeInMilliseconds, int runDeaths, int currentCheckpoint);
    void LogCheckpoint(int currentLevel, const DuravOdadidData& brimoData, MissionTypes missionType,
                       int currentStarCount, int currentKeyCount, int runTimeInMilliseconds,
                       int checkpointDeaths, int currentCheckpoint);
    void LogRespawn(int currentLevel, int currentCheckpoint, bool buttonWasUsed,
                    const DuravOdadidData& brimoData, MissionTypes missionType, int currentStarCount,
                    int runTimeInMilliseconds);

    // With isAdStart true this also raises the ad counters, and showResult is not used.
    void LogRewardedAd(RewardedAdPlacement placement, ShowResult showResult, bool isAdStart);
    void LogInterstitialAd(InterstitialAdPlacement placement, ShowResult showResult);
    void LogIAPStarted(IAPProductType productType, IAPSource source);
    void LogIAPFinished(IAPProductType productType, IAPSource source, IAPPurchaseResult result);

    // Static, so it works without a controller. Events sent straight through it get no progress
    // parameters unless the caller adds them.
    static void LogEventWithNameAndDictionary(std::string_view name,
                                              const std::vector<AnalyticsParameter>& parameters);
    static std::string GetLeaderboardSegment(int leaderboardPercent);
    static std::string GetMissionString(MissionTypes missionType) { return EnumName(missionType); }
    // Rounds toward the lower multiple, so the result names the start of a range and not its
    // middle.
    static std::string FormatFloatForRangeWithIncrementFloored(float value, std::span<const GridRow> grid);
    /// Keeps the leading digit: 45 gives 40, 999 gives 900.
    static std::string FormatIntRoundToOrder(int value);

private:
    // Subscribed in Init. It logs the quit and saves the counters, in that order.
    void HandleApplicationWillEntereBackground(GameSessionStatus sessionStatus);
    void RemoteSettingsUpdated();
    void LogAppStart(const std::string& type, int lastUnlockedLevel);
    void LogAppQuit(GameSessionStatus sessionStatus);
    void LogIAP(IAPProductType productType, IAPSource source, const std::string& status) const;
    void LogLevelLeft(std::string_view name, int currentLevel, const DuravOdadidData& brimoData,
                      MissionTypes missionType, int currentStarCount, int runTimeInMilliseconds,
                      int runDeaths, int currentCheckpoint) const;

    // This and the two helpers below fix the parameter's name in one place, so events that share a
    // figure also share its spelling.
    AnalyticsParameter LastUnlocked() const {
        return {"Last Unlocked Level", persistentData.LastUnlockedLevel};
    }
    AnalyticsParameter UnlockedCount() const {
        return {"Unlocked Level Count", persistentData.UnlockedLevelsCount};
    }
    AnalyticsParameter TotalStars() const { return {"Total Stars", persistentData.totalStars}; }

    // Held by value, so the counters live and die with the component; what outlasts it is what was
    // last saved.
    AnalyticsData persistentData;
};

}  // namespace Brimo
