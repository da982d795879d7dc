#pragma once

#include "menus/leaderboard/LeaderboardData.h"

namespace Brimo {

struct ResponseContentGetLeaderboardData;

/// Picks the rows round the position that was asked for, and works out the player's top percent.
/// `playerBestTime` is 0 for a level that they never finished.
LeaderboardUIData MakeLeaderboardPage(const ResponseContentGetLeaderboardData& response, int playerBestTime);

}  // namespace Brimo
