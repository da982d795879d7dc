#pragma once

#include "content/menus/UITemplate.h"
#include "content/ui/UiKit.h"
#include "menus/leaderboard/LeaderboardPercent.h"

namespace Brimo {

/// "Top 12%", or dots while it loads. About 140 x 48 suits it.
LeaderboardPercent& BuildLeaderboardPercent(const Component& parent, const UiKit::Place& place);

/// The leaderboard, and the window that stands over it while a race downloads.
void BuildLeaderboardWindows(const UILayers& layers);

}  // namespace Brimo
