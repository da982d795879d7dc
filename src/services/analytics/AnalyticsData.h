#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/session/SessionManager.h"

namespace Brimo {

/// The counters behind the game's usage events.
class AnalyticsData : public IStorable {
public:
    int LastUnlockedLevel = 0;
    int UnlockedLevelsCount = 0;
    int totalStars = 0;
    int AppQuitCount = 0;
    int AppStartCount = 0;
    int WatchRecordCount = 0;
    int FeedbackCount = 0;
    int UpgradeOpenCount = 0;
    int WatchRaceCount = 0;
    int RewardedAdTotalCount = 0;
    int RewardedAdSessionCount = 0;  ///< Not stored.
    int RewardedAdDayCount = 0;
    std::int64_t RewardedAdLastTime = 0;  ///< Ticks, UTC.
    GameSessionStatus SessionStatusOnQuit = GameSessionStatus::Unknown;
    /// By level id: the starts for a record or a star.
    std::map<int, int> levelReplayCount;
    int BackgroundTimeForQuitGame = 3000;
    bool someValueChanged = false;

    void CountRewardedAd();

    void Save() override;
    void Load() override;
    void DescribeFields(Fields& fields);

private:
    // `levelReplayCount` as it is stored.
    std::vector<int> levelReplayCountKeys;
    std::vector<int> levelReplayCountValues;
};

}  // namespace Brimo
