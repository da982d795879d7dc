#pragma once

#include "economy/backend/BackendRecords.h"
#include "foundation/SharedData.h"
#include "gameplay/record/GameRecord.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

class DebugController;
class StateDebugGame;

/// Fetches a race from the server by its id and replays it as a ghost, in its own level.
class MediatorPlayARace : public BaseMediator {
public:
    static MediatorPlayARace& Create(Ref<SharedData> shared, Ref<PlayTestController> testUI,
                                     Ref<DebugController> debugController,
                                     Ref<StateDebugGame> stateDebugGame);

    /// The latest race received.
    const std::optional<BackendRace>& LoadedRace() const { return loadedBackendRace; }
    /// Loads its level anew and plays it. A race without a valid record changes nothing.
    void Watch(const BackendRace& race);

private:
    void Init();
    void OnDestroyMediator() override;
    void PlaytestUI_PlayRecordLoad(std::int64_t raceId);
    void PlaytestUI_OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& data);
    static void SetupLevelForMission(ILevel& level, MissionTypes missionType);
    void RecordingLevel_OnLoaded();
    void PlaytestUI_PlayRecordPlay();

    Ref<SharedData> shared;
    Ref<PlayTestController> testUI;
    Ref<DebugController> debugController;
    Ref<StateDebugGame> stateDebugGame;
    std::optional<BackendRace> loadedBackendRace;
    GameRecord loadedGameRecord;
};

}  // namespace Brimo
