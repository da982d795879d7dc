#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/GameObject.h"
#include "menus/leaderboard/LeaderboardData.h"
#include "menus/leaderboard/LeaderboardList.h"

namespace Brimo {

class LeaderboardBar;
class RectConnectLine;
class Text;

/// The leaderboard's panel: the percent bar, the list, and the line between them.
class LeaderboardUI : public Component {
public:
    Ref<LeaderboardList> leaderboardList;
    Ref<LeaderboardBar> leaderboardBar;
    Ref<RectConnectLine> connectLineBar;
    Ref<Text> topPercent;
    Ref<GameObject> topPercentLoading;
    /// What it showed last.
    LeaderboardUIData currentLeaderboardData;

    void SetListeners(Callback<int> onSelectPercent, Callback<std::int64_t> onWatchRace);
    void SetLoading(bool showLoading, bool showMe);
    /// Ends the loading look with word that the leaderboard could not be loaded. A percent on the bar asks
    /// again.
    void SetFailed();
    void SetLeaderboardData(LeaderboardUIData data);

private:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void Listen(bool state);
    void ForwardPercent(int percent) { OnSelectPercent(percent); }
    void ForwardWatch(std::int64_t raceID) { OnWatchRace(raceID); }

    Callback<int> OnSelectPercent;
    Callback<std::int64_t> OnWatchRace;
};

}  // namespace Brimo
