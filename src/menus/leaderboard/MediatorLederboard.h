#pragma once

#include "economy/backend/BackendRecords.h"
#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"
#include "menus/leaderboard/LeaderboardData.h"
#include "services/analytics/AnalyticsTypes.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class LeaderboardPercent;
class LeaderboardUI;
class SharedData;

/// Fetches a level's leaderboard into the panel, and downloads the race that the player picks from it. The
/// flow that created it ends it.
class MediatorLederboard : public BaseMediator {
public:
    using LeaderboardSource = Brimo::LeaderboardSource;

    /// How the race that is being watched was picked, for the analytics of its replay.
    static inline constinit int onWatchSelectedPercent = 0;
    static inline constinit int onWatchSelectionOffsetFromDefault = 0;
    static inline constinit int onWatchUserPercent = 0;

    /// While set, an answer is held for `ShowCachedResponse`.
    bool responseCaching = false;

    /// `leaderboardPercent` may be unset. `startWatchRace` only gets races whose record can be played. With
    /// `skipInitialRequest` the panel keeps what it shows.
    static Ref<MediatorLederboard> Create(SharedData& shared, int levelID, Ref<LeaderboardUI> leaderboardUI,
                                          Ref<LeaderboardPercent> leaderboardPercent,
                                          LeaderboardSource source,
                                          Callback<const BackendRace&> startWatchRace,
                                          bool skipInitialRequest);

    void ShowCachedResponse();

private:
    void GetLeaderboard(int positionAsPercent, bool showMe);
    void Backend_OnGetLeaderboardResponse(const std::optional<ResponseContentGetLeaderboardData>& response);
    void SetUIData(const ResponseContentGetLeaderboardData& response);
    void ShowFailure();
    void OnUISelectPercent(int percent) { GetLeaderboard(percent, true); }

    void OnUIWatchRace(std::int64_t raceID);
    void GetRace();
    void OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& response);
    void OnLoadingCancel();

    int PlayerBestTime() const;
    void LogWatchRace(WatchRaceStatus status) const;

    Ref<SharedData> shared;
    int levelID = 0;
    Ref<LeaderboardUI> leaderboardUI;
    Ref<LeaderboardPercent> leaderboardPercent;
    LeaderboardSource source = LeaderboardSource::LevelInfo;
    int currentPositionAsPercent = LeaderboardUIData::aroundPlayer;
    Callback<const BackendRace&> StartWatchRace;
    /// The race being downloaded; 0 for none.
    std::int64_t getRaceID = 0;
    Tween getRaceDelay;
    std::optional<ResponseContentGetLeaderboardData> cachedResponse;
    /// The latest request failed; while caching, that too waits to be shown.
    bool hasFailed = false;
};

}  // namespace Brimo
