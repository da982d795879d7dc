/*
 * Carries one visit to a level from loading to leaving. Enter takes the objective from the
 * economy's session, chooses between playing and watching, and starts the load; the level's
 * OnLoaded event then leads to OnLevelLoaded, which sets up sphere, HUD, sound and subscriptions
 * and fades the screen in. A player goes on through the end of the fade, perhaps a tutorial, to
 * the countdown, while a replay starts from a short timer. A failed load, the end of a replay and
 * the exit button all lead to Quit, which closes the session and fades out before Exit tears the
 * level down.
 */
#include "states/StateGame.h"

#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "economy/save/v1_Missions.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/text/Localization.h"
#include "foundation/util/SetSubscribed.h"
#include "gameplay/IGameplay.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/record/PhysicalGhost.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "gameplay/visual/SphereManager.h"
#include "gameplay/visual/VisualSphereGameController.h"
#include "level/ILevel.h"
#include "menus/UI.h"
#include "menus/help/MediatorShowHelp.h"
#include "menus/hud/GameStatsDisplay.h"
#include "menus/hud/GameUI.h"
#include "services/views/PopupView.h"
#include "sound/SoundController.h"
#include "states/StateMenu.h"
#include "ui/items/UIButton.h"

namespace Brimo {
namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float watchFadeInSeconds = 0.5f;
constexpr float watchFadeOutSeconds = 0.25f;
// One frame at 60 frames a second, about 0.017 s.
constexpr float watchStartDelay = 1.0f / 60.0f;

void ShowMissionCollectables(ILevel& level, const GameObjective& objective) {
    // The pointer form of any_cast gives null when the data holds another type, so a group is
    // switched on only if the mission type and its data agree.
    const auto* const coins = std::any_cast<v1_CoinMission>(&objective.data);
    if (coins && objective.missionType == MissionTypes::CollectCoins)
        level.SetActiveCollectableGroup(coins->collectableGroup, CollectableTypes::coin);
    const auto* const energy = std::any_cast<v1_EnergyMission>(&objective.data);
    if (energy && objective.missionType == MissionTypes::CollectEnergy)
        level.SetActiveCollectableGroup(energy->collectableGroup, CollectableTypes::energy);
}

}  // namespace

IGameplay& StateGame::gameplay() const {
    return *shared->gameplay;
}

GameUI& StateGame::gameUI() const {
    return *shared->gameUI;
}

IEconomy& StateGame::economy() const {
    return *shared->economy;
}

SoundController& StateGame::sound() const {
    return *shared->soundController;
}

void StateGame::Enter() {
    // Without an objective in the session the default one is used.
    const GameObjective objective = economy().GetSessionGameObjective().value_or(GameObjective{});
    const MissionTypes mission = objective.missionType;
    gameType = mission == MissionTypes::watchRace || mission == MissionTypes::watchRecording ? GameType::watch
                                                                                             : GameType::play;
    gameState = GameState::preparing;
    runStartSource = RunStartSource::menu;
    progress = {};
    currSpawnPointDeathsWithStart = 0;
    // Both are the player's at first. LoadGhost replaces them for a watched race, so they have to
    // be set before LoadLevel.
    currentBrimoTarget = gameplay().GetBrimoTarget();
    currentSphere = economy().GetCurrentUserSphere();

    if (!LoadLevel(objective)) OnLoadingFailed();
    sound().switchBackgroundMusic(BackgroundMusicState::Gameplay);
}

// False means that the settings, the level or the ghost of a watched race could not be had. True
// means just that loading has begun: the rest of the setup waits for OnLoaded.
bool StateGame::LoadLevel(const GameObjective& objective) {
    const LevelSettings* const found = economy().GetLevelSettings(economy().GetSessionLevelID());
    if (!found) return false;
    settings = *found;
    level = ResourceHandler::LoadLevel(settings.levelID, settings.levelVersion);
    if (!level) return false;

    shared->SetLevel(level);
    level->SetEnvironment(settings.environment);
    ShowMissionCollectables(*level, objective);
    if (objective.missionType == MissionTypes::watchRace) {
        const auto* const race = std::any_cast<BackendRace>(&objective.data);
        if (!race || !LoadGhost(*race)) return false;
    }
    level->OnSoundEmitterCreated.Add(shared->soundController, &SoundController::soundEmitterCreated);
    // Added before Init, so that the event is not missed even if Init raises it before returning.
    level->OnLoaded.Add(this, &StateGame::OnLevelLoaded);
    level->Init();
    return true;
}

bool StateGame::LoadGhost(const BackendRace& race) {
    currentBrimoTarget = shared->gameRecordPlayer->LoadGameRecord(GameRecord(race.RaceData), true,
                                                                  race.SphereModel, true, race.UserName);
    // A model that is not found, with an index of -1, falls back to skin 0. SetUpSounds later
    // reads this sphere, so a replay is heard with the ghost's skin.
    currentSphere.Init(-1, std::max(0, EconomyConfig::GetSkinIndex(race.SphereModel)), 1.0f, 1.0f);
    return static_cast<bool>(currentBrimoTarget);
}

// Also the path after a partial load, which is why Exit has to cope with an unset level.
void StateGame::OnLoadingFailed() {
    PopupView::Show(Localization::Translate("Loading failed!"));
    Quit();
}

void StateGame::OnLevelLoaded() {
    // The setup below belongs to a single load, so the handler removes itself first.
    level->OnLoaded.Remove(this, &StateGame::OnLevelLoaded);
    if (!IsWatching()) SetUpPlayerSphere();
    gameplay().EnableCamera(true, currentBrimoTarget);
    shared->gameRecordPlayer->SetFinishPoint(level->GetFinishPoint());
    SetListening(true);
    SetUpHud();
    ResetRun();
    SetUpSounds();

    // The replay has its own timer because OnTransitionScreenHidden does nothing while watching.
    // It therefore begins during the 0.5 s fade.
    if (IsWatching())
        Tween::DelayedCall(this, TweenClock::Unscaled, watchStartDelay, [this] { StartWatchRecording(); });
    shared->UI->HideTransitionScreen(IsWatching() ? watchFadeInSeconds : fadeSeconds,
                                     {this, &StateGame::OnTransitionScreenHidden});
}

void StateGame::SetUpPlayerSphere() {
    VisualSphereView& currentSphereView = shared->sphereManager->GetSphereView(currentSphere.skinIndex);
    gameplay().SetVisualSphereGameController(SphereManager::PrepareForGame(currentSphereView));
    gameplay().SetMaxTopSpeed(GameCommon::GetPhysicalMaxTopSpeed());
    // The sphere's stored values are converted to physical ones here. SetUpSounds converts the top
    // speed in the same way, so that sound and movement work from the same figure.
    gameplay().SetTopSpeed(GameCommon::GetPhysicalTopSpeed(currentSphere.topSpeed));
    gameplay().SetHandling(GameCommon::GetPhysicalHandling(currentSphere.handling));
}

void StateGame::SetUpHud() {
    GameUI& hud = gameUI();
    hud.Activate();
    hud.OnSessionStart(settings, level->GetCheckpointsState());
    if (!IsWatching()) return hud.ShowIngameControls();
    hud.gameStatsDisplay->Show(false);
    hud.watchExitButton->Show(false);
    // OnGhostWillFinishPlaying switches the button off, so it has to be switched on again for the
    // next replay.
    hud.watchExitButton->SetInteractable(true);
}

void StateGame::SetUpSounds() {
    sound().ChangeEnvironment(settings.environment);
    sound().PrepareForSphere(currentSphere);
    sound().SetTopSpeed(GameCommon::GetPhysicalTopSpeed(currentSphere.topSpeed));
    sound().SetBrimoTarget(currentBrimoTarget);
    sound().EnterLevel();
}

// One list serves both directions, so a handler added here is also removed. Exit passes false even
// when loading failed before anything was subscribed.
void StateGame::SetListening(bool listens) {
    const auto link = [&](auto& event, auto handler) { SetSubscribed(event, listens, this, handler); };

    IGameplay& game = gameplay();
    link(game.OnSphereDeath, &StateGame::OnSphereDeath);
    link(game.OnSphereStart, &StateGame::OnSphereStart);
    link(game.OnFinishReached, &StateGame::OnFinishReached);
    link(game.OnCheckpointV2Reached, &StateGame::OnCheckpointV2Reached);
    link(game.OnCheckpointReached, &StateGame::OnCheckpointReached);
    link(game.OnSpawnpointReached, &StateGame::OnSpawnpointReached);
    link(game.OnSphereCollision, &StateGame::OnSphereCollision);

    // These events are static and outlast the visit, so a handler left on them would still be
    // called after it. The ghost's checkpoints and spawnpoints share the handlers of the player's
    // sphere.
    link(PhysicalGhost::OnCheckpointTriggerEnter, &StateGame::OnCheckpointReached);
    link(PhysicalGhost::OnSpawnpointTriggerEnter, &StateGame::OnSpawnpointReached);
    link(PhysicalGhost::OnGhostRespawned, &StateGame::OnGhostRespawned);
    link(shared->gameRecordPlayer->OnStartedPlaying, &StateGame::OnGhostStartedPlaying);
    link(shared->gameRecordPlayer->OnWillFinishPlaying, &StateGame::OnGhostWillFinishPlaying);

    GameUI& hud = gameUI();
    link(hud.OnPause, &StateGame::OnPauseButton);
    link(hud.OnResume, &StateGame::OnResume);
    link(hud.OnRespawn, &StateGame::OnRespawnButton);
    link(hud.OnRestart, &StateGame::OnRestartButton);
    link(hud.OnQuit, &StateGame::OnQuitButton);
    link(hud.OnGo2NextSpawn, &StateGame::OnGo2NextSpawn);
    link(hud.OnGo2NextSpawnAction, &StateGame::OnGo2NextSpawnAction);
    link(hud.watchExitButton->button->OnClick, &StateGame::OnWatchExitButton);
    // The volume sliders drive the sound controller directly, without passing through this state.
    SetSubscribed(hud.OnMusicVolumeChanged, listens, &sound(), &SoundController::SetMusicVolume);
    SetSubscribed(hud.OnSoundVolumeChanged, listens, &sound(), &SoundController::SetSoundVolume);

    link(SessionManager::OnApplicationEnteredBackground, &StateGame::OnEnteredBackground);
    link(SessionManager::OnApplicationResumed, &StateGame::OnApplicationResumed);
    if (shared->backend) link(shared->backend->OnUserConflictJustFound, &StateGame::OnUserConflictJustFound);
}

void StateGame::OnTransitionScreenHidden() {
    if (IsWatching()) return;
    const auto firstLevel = economy().GetUserLevelData(1);
    // The level data is read only if level 1 is the highest unlocked. A best time of 0 there
    // brings the tutorial first, with the countdown after it; once level 2 is unlocked, the
    // countdown starts directly.
    const bool isBeginner = economy().GetHighestUnlockedLevelID() == 1 && firstLevel->GetBestTime() == 0;
    if (!isBeginner) return AfterHelp();
    MediatorShowHelp::Create(*shared, MediatorShowHelp::ShowSource::Tutorial, {this, &StateGame::AfterHelp});
}

void StateGame::Update() {
    if (!IsRunning()) return;
    const int time = economy().GetGameTime();
    gameUI().SetRunTime(time);
    // The time is in milliseconds, so a run is stopped at 10 minutes. A replay is held to the same
    // limit, since it also counts as running.
    if (time >= runTimeLimit) OnRunTimeExceeded();
}

void StateGame::StartWatchRecording() {
    level->StartLevel();
    gameUI().SetRunTime(economy().GetGameTime());
    // Set before playback starts, because OnGhostWillFinishPlaying ignores a replay that is not
    // running.
    gameState = GameState::runInProgress;
    shared->gameRecordPlayer->StartPlaying();
    sound().OnSphereStartMoving();
    report.Watching(WatchRaceStatus::ReplayStarted);
}

void StateGame::OnGhostStartedPlaying() {
    // Recordings can also play beside a player's own run, which must not be started from here.
    if (IsWatching()) economy().StartRun(level->GetCollectablesCount(), {});
}

void StateGame::OnGhostWillFinishPlaying(int) {
    // Quit sets the state to preparing, so a replay that ends while the player is already leaving
    // does not start a second fade.
    if (!IsWatching() || !IsRunning()) return;
    // Quit is already due at the end of this fade, and a press would run it a second time.
    gameUI().watchExitButton->SetInteractable(false);
    shared->UI->ShowTransitionScreen(watchFadeOutSeconds, {this, &StateGame::Quit}, false);
    report.Watching(WatchRaceStatus::ReplayFinished);
}

void StateGame::OnWatchExitButton() {
    report.Watching(WatchRaceStatus::ExitPressed);
    Quit();
}

void StateGame::Quit() {
    // The text speaks of the pause screen, but a failed load and the end of a replay are logged
    // here too.
    Log::Info("暂停界面点MAP, quit:{:.3f}", Time::RealNow());
    // A countdown still going could otherwise start a run during the fade. The preparing state
    // likewise stops the work in Update.
    countdown.Stop();
    gameState = GameState::preparing;
    economy().FinishSession();
    gameUI().HideIngameControls();
    gameUI().watchExitButton->Hide(false);
    // The state changes when the fade is over, so the teardown in Exit is not seen.
    shared->UI->ShowTransitionScreen(fadeSeconds, {this, [this] { stateMachine->ChangeState<StateMenu>(); }},
                                     false);
}

void StateGame::Exit() {
    // Comes first, so that events raised by the teardown below no longer reach this state.
    SetListening(false);
    // A skip that was chosen for this level must not be spent on another.
    TamselUtilsTools::canGo2NextFirstFlag = false;
    shared->gameRecorder->ResetRecording();
    shared->gameRecordPlayer->UnloadGameRecords();
    sound().ExitLevel();
    // Unset if loading failed before there was a level.
    if (level) {
        level->OnSoundEmitterCreated.Remove(shared->soundController, &SoundController::soundEmitterCreated);
        level->Destroy();
    }
    gameplay().FinishGame();
    gameplay().Deactivate();
    gameUI().Deactivate();
    if (!IsWatching() && shared->progressManager)
        shared->progressManager->SaveInventory(economy().GetUserInventoryJson());
}

}  // namespace Brimo
