/*
 * Turns a race id from the panel, or a race handed to Watch, into a ghost running in that race's
 * level. The id goes to the backend, and a response that holds a race leads to Watch as well.
 * Watch keeps the race and its record, replaces the level and subscribes to OnLoaded; the handler
 * then loads the ghost, points the camera at it and starts play. The two loaded members carry the
 * data across that wait, so they are set before the level's Init.
 */
#include "debug/replay/MediatorPlayARace.h"

#include "debug/harness/DebugController.h"
#include "debug/harness/StateDebugGame.h"
#include "debug/playtest/DebugRespawner.h"
#include "debug/playtest/PlayTestController.h"
#include "debug/replay/PlayRecordPanel.h"
#include "economy/backend/Backend.h"
#include "engine/core/Json.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/IGameplay.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "level/ILevel.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

MediatorPlayARace& MediatorPlayARace::Create(Ref<SharedData> shared, Ref<PlayTestController> testUI,
                                             Ref<DebugController> debugController,
                                             Ref<StateDebugGame> stateDebugGame) {
    MediatorPlayARace& mediator = shared->mediatorManager->Add<MediatorPlayARace>();
    mediator.shared = shared;
    mediator.testUI = testUI;
    mediator.debugController = debugController;
    mediator.stateDebugGame = stateDebugGame;
    // Init reads testUI, so it has to follow the assignments.
    mediator.Init();
    return mediator;
}

void MediatorPlayARace::Init() {
    testUI->playRecordPanel->OnLoadGameRecord = {this, &MediatorPlayARace::PlaytestUI_PlayRecordLoad};
    testUI->playRecordPanel->OnPlayGameRecord = {this, &MediatorPlayARace::PlaytestUI_PlayRecordPlay};
    ResourceHandler::LoadDebugRespawner()->GetGameObject().SetActive(false);
}

// Takes back the handlers bound to this object, so that the panel can't call a mediator that is
// gone.
void MediatorPlayARace::OnDestroyMediator() {
    testUI->playRecordPanel->OnLoadGameRecord = nullptr;
    testUI->playRecordPanel->OnPlayGameRecord = nullptr;
}

void MediatorPlayARace::PlaytestUI_PlayRecordLoad(std::int64_t raceId) {
    if (!shared->backend) return Log::Warning("There is no server client to fetch race {} with", raceId);
    shared->backend->GetRace(raceId, {this, &MediatorPlayARace::PlaytestUI_OnGetRaceResponse});
}

void MediatorPlayARace::PlaytestUI_OnGetRaceResponse(const std::optional<ResponseContentGetRaceData>& data) {
    Log::Info("PlaytestUI_OnGetRaceResponse: received race {}", data ? Json::ToText(*data) : "");
    // The response and the race inside it may each be absent; then the log line is the only
    // result.
    if (data && data->Race) Watch(*data->Race);
}

void MediatorPlayARace::Watch(const BackendRace& race) {
    GameRecord record(race.RaceData);
    // Checked before any member changes, so an unplayable record leaves the earlier race and level
    // in place.
    if (!record.IsPlayable()) return;
    loadedBackendRace = race;
    loadedGameRecord = std::move(record);
    // The race is already stored here, so LoadedRace returns it even when ReplaceLevel gives false
    // and nothing is played.
    if (!stateDebugGame->ReplaceLevel(race.Track, race.TrackVersion)) return;
    ILevel& level = *shared->level;
    level.SetEnvironment(debugController->environment);
    SetupLevelForMission(level, race.RaceType);
    // Subscribed before Init, so that the event isn't missed should loading end within that call.
    level.OnLoaded.Add(this, &MediatorPlayARace::RecordingLevel_OnLoaded);
    level.Init();
}

// Activates the collectables that the mission is about: CollectCoins, for example, gets Group0
// with coins. A mission type without a case leaves the level as it is.
void MediatorPlayARace::SetupLevelForMission(ILevel& level, MissionTypes missionType) {
    switch (missionType) {
        case MissionTypes::CollectKey: return level.SetActiveCollectableKey(0, 0);
        case MissionTypes::CollectCoins:
            return level.SetActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        case MissionTypes::CollectEnergy:
            return level.SetActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::energy);
        default: return;
    }
}

void MediatorPlayARace::RecordingLevel_OnLoaded() {
    // The subscription serves a single load; otherwise a further OnLoaded from this level would
    // load the ghost again.
    shared->level->OnLoaded.Remove(this, &MediatorPlayARace::RecordingLevel_OnLoaded);
    stateDebugGame->ClearForNewLevel();
    // Dereferencing loadedBackendRace relies on Watch having stored the race before it subscribed
    // this handler.
    const Ref<BrimoTarget> ghost = shared->gameRecordPlayer->LoadGameRecord(
        loadedGameRecord, loadedBackendRace->RaceStatus == BackendRaceStatus::Finished,
        loadedGameRecord.sphereModel, true, loadedBackendRace->UserName);
    shared->gameplay->ActivateCamera(true);
    shared->gameplay->EnableCamera(true, ghost);
    shared->gameplay->SetCameraMode(CameraMode::game);
    PlaytestUI_PlayRecordPlay();
}

// Runs for the panel's play button as well as after a load, hence the check for a level. It resets
// the level and the run timer before starting them, so each press begins the run again.
void MediatorPlayARace::PlaytestUI_PlayRecordPlay() {
    if (!shared->level) return Log::Warning("There is no level to play a race in");
    shared->gameRecordPlayer->StartPlaying();
    shared->level->ResetLevel();
    shared->level->StartLevel();
    testUI->runTimer->ResetTimer();
    testUI->runTimer->StartTimer();
}

}  // namespace Brimo
