#pragma once

#include "engine/core/Ref.h"
#include "gameplay/GameObjective.h"
#include "services/ads/AdTypes.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Brimo {

class SharedData;
struct DuravOdadidData;
struct RunProgress;

/// Tells the game's analytics and the publisher's what happens in a level, with the figures of the moment.
class RunReporter {
public:
    RunReporter(Ref<SharedData> shared, const RunProgress& progress) : shared(shared), progress(progress) {}

    void RunStarted() const;
    void SpawnpointReached() const;
    void FinishReached() const;
    void Died(bool usedRespawnButton) const;
    void RespawnButtonUsed() const;
    void RespawnAdOver(ShowResult result) const;
    void Restarted() const;
    void PlayedAgain() const;
    void LeftForMap() const;
    void EnteredBackground() const;
    void CameBack() const;
    /// Only a race from the leaderboard is reported.
    void Watching(WatchRaceStatus status) const;
    void UserConflict() const;

private:
    /// Calls one of the analytics controller's methods, if the player has consented to there being one.
    template <class Method, class... Args>
    void Send(Method method, const Args&... args) const;
    void LogCheckpoint(int stars) const;

    int LevelID() const;
    const DuravOdadidData& Sphere() const;
    MissionTypes Mission() const;
    int Time() const;
    /// These two are 0 once the session is closed.
    int RecordedStars() const;
    int StarsForBestTime() const;

    Ref<SharedData> shared;
    const RunProgress& progress;
};

}  // namespace Brimo
