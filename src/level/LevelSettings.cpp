/*
 * Turns a run time into a star count and back, by position in `starTime`, whose limits run from
 * the shortest up.
 */
#include "level/LevelSettings.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace Brimo {

int LevelSettings::GetStarsCountForTime(int timeInMilliseconds) const {
    if (timeInMilliseconds <= 0) return 0;
    const auto met = std::ranges::find_if(starTime, [&](int limit) { return limit >= timeInMilliseconds; });
    // With limits 20000, 30000 and 45000, a time of 25000 meets the second, which leaves 2 stars.
    return static_cast<int>(starTime.end() - met);
}

int LevelSettings::GetTimeForStars(int starsCount) const {
    if (starTime.empty()) {
        Log::Error("Level {} has no star times", levelID);
        return 0;
    }
    const int limits = static_cast<int>(starTime.size());
    return starTime[limits - Math::Clamp(starsCount, 1, limits)];
}

void LevelSettings::DescribeFields(Fields& fields) {
    fields("levelID", levelID);
    fields("starTime", starTime);
    fields("levelVersion", levelVersion);
}

}  // namespace Brimo
