/*
 * Keeps the usage counters and moves them to and from one record in the user preferences. The
 * replay counts are a map in memory and two parallel lists in the record, so Save rebuilds the
 * lists before writing and Load rebuilds the map after reading.
 */
#include "services/analytics/AnalyticsData.h"

#include "foundation/storage/UserPrefs.h"
#include "foundation/time/TimeUtils.h"
#include "foundation/util/Counter.h"

namespace Brimo {
namespace {

constexpr const char* storeKey = "StoredAnalyticsData";
constexpr std::int64_t ticksPerDay = DateTime::ticksPerSecond * 86400;

}  // namespace

void AnalyticsData::CountRewardedAd() {
    const std::int64_t now = TimeUtils::CurrentTime().ticks;
    // Compares whole day numbers, not elapsed time: ads two minutes apart on either side of a day
    // boundary restart the count, which then becomes 1.
    if (RewardedAdLastTime > 0 && RewardedAdLastTime / ticksPerDay != now / ticksPerDay)
        RewardedAdDayCount = 0;
    RewardedAdLastTime = now;
    CountUp(RewardedAdDayCount);
    CountUp(RewardedAdSessionCount);
    CountUp(RewardedAdTotalCount);
}

void AnalyticsData::Save() {
    // Reads and clears the flag in one step. Unchanged data costs no write.
    if (!std::exchange(someValueChanged, false)) return;
    levelReplayCountKeys.clear();
    levelReplayCountValues.clear();
    for (const auto& [level, count] : levelReplayCount) {
        levelReplayCountKeys.push_back(level);
        levelReplayCountValues.push_back(count);
    }
    UserPrefs::SaveRecord(storeKey, *this);
}

void AnalyticsData::Load() {
    levelReplayCount.clear();
    // The session count isn't among the described fields, so each load starts it at zero.
    RewardedAdSessionCount = 0;
    if (!UserPrefs::LoadRecord(storeKey, *this)) return;
    // Stopping at the shorter list keeps the index valid if their lengths differ.
    for (std::size_t i = 0; i < std::min(levelReplayCountKeys.size(), levelReplayCountValues.size()); ++i) {
        levelReplayCount[levelReplayCountKeys[i]] = levelReplayCountValues[i];
    }
    someValueChanged = false;
}

// A new counter must be listed here to be part of the record.
void AnalyticsData::DescribeFields(Fields& fields) {
    fields("LastUnlockedLevel", LastUnlockedLevel);
    fields("UnlockedLevelsCount", UnlockedLevelsCount);
    fields("totalStars", totalStars);
    fields("AppQuitCount", AppQuitCount);
    fields("AppStartCount", AppStartCount);
    fields("WatchRecordCount", WatchRecordCount);
    fields("FeedbackCount", FeedbackCount);
    fields("UpgradeOpenCount", UpgradeOpenCount);
    fields("WatchRaceCount", WatchRaceCount);
    fields("RewardedAdTotalCount", RewardedAdTotalCount);
    fields("RewardedAdDayCount", RewardedAdDayCount);
    fields("RewardedAdLastTime", RewardedAdLastTime);
    fields("SessionStatusOnQuit", SessionStatusOnQuit);
    fields("levelReplayCountKeys", levelReplayCountKeys);
    fields("levelReplayCountValues", levelReplayCountValues);
    fields("BackgroundTimeForQuitGame", BackgroundTimeForQuitGame);
}

}  // namespace Brimo
