#pragma once

#include "economy/RunFinishInfo.h"
#include "engine/core/Callback.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class LeaderboardWindow;
class LevelFinishWindowNew;
class MediatorLederboard;
class SharedData;

/// From the finish line until the player restarts or leaves: stops the run, has it paid and stored, and shows
/// the result and the leaderboard.
class MediatorGameFinishNew : public BaseMediator {
public:
    /// It ends with one of the two callbacks. `onQuit` is for the map and the next level alike.
    static Ref<MediatorGameFinishNew> Create(SharedData& shared, Callback<> onRestart, Callback<> onQuit);

private:
    void Start();
    void OnEconomyRunPaused(bool paused);
    void StartMediatorLeadeboard();
    void ContinueFinish();
    void OnEconomyRunFinished(const RunFinishInfo& info);
    bool QueueUpload() const;
    void ReportFinish() const;

    void ShowFinishWindow(bool instant);
    void OnFinishQuit();
    void OnFinishWindowRestart();
    void DealRestart();
    void OnFinishWindowLeadeboard();
    void OnLeaderboardBack();
    void OnRewardFinish(int coins);
    void OnDestroyMediator() override;

    LevelFinishWindowNew& FinishWindow() const;
    LeaderboardWindow& Leaderboard() const;

    Callback<> OnRestart;
    Callback<> OnQuit;
    Ref<SharedData> shared;
    RunFinishInfo finishInfo;
    bool isFinishWindowFirstTimeShow = true;
    bool allCheckpointsActivated = false;
    Ref<MediatorLederboard> mediatorLederboard;
};

}  // namespace Brimo
