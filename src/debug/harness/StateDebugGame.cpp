/*
 * Plays levels in the harness by linking the gameplay's events, the playtest UI, the level and the
 * sound. Entering adopts a level that is already there, if any, and subscribes the handlers;
 * leaving removes them. A new level goes through `InitLevel`, whose loaded event leads to
 * `OnLevelLoaded`, which clears the old run and calls `Start`. The run itself is kept in
 * `runInProgress`, `hasFinished` and `runDeaths`: steering begins it, deaths add to it and an
 * accepted finish ends it. The chosen model and environment live in the debug controller, so they
 * carry over to the next level.
 */
#include "debug/harness/StateDebugGame.h"

#include "debug/harness/DebugController.h"
#include "debug/playtest/PlayTestController.h"
#include "debug/replay/MediatorPlayARace.h"
#include "debug/replay/PlayRecordPanel.h"
#include "debug/replay/SaveRecordPanel.h"
#include "debug/widgets/Selector.h"
#include "foundation/GameCommon.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/time/GameTimer.h"
#include "foundation/util/SetSubscribed.h"
#include "gameplay/Gameplay.h"
#include "gameplay/effects/HitEffects.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/sphere/PhysicalSphere.h"
#include "gameplay/visual/SphereManager.h"
#include "level/EnvironmentSetter.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "sound/SoundController.h"

namespace Brimo {

namespace {

/// From the finish platform, in its own space.
constexpr Vec3 finishSpawnOffset{0.0f, 0.0f, 6.0f};

}  // namespace

void StateDebugGame::ReplaceSphereView(IGameplay& gameplay, VisualSphereView& view) {
    // There may be no sphere yet; then the view is simply bound.
    if (const Ref<VisualSphereGameController> old = gameplay.GetVisualSphereGameController())
        Scene::Destroy(old->GetGameObject());
    gameplay.SetVisualSphereGameController(SphereManager::PrepareForGame(view));
}

void StateDebugGame::Enter() {
    shared->gameplay->EnableCamera(true);
    shared->gameplay->ActivateCamera(true);
    // May find nothing. The state then idles until a level is selected in the UI.
    shared->SetLevel(ResourceHandler::LoadExistingLevel());
    if (shared->level) {
        // Subscribed before `InitLevel`, or emitters created during the initialisation would go
        // unheard.
        shared->level->OnSoundEmitterCreated.Add(shared->soundController,
                                                 &SoundController::soundEmitterCreated);
        InitLevel();
    }
    SetListening(true);

    testUI = Scene::FindComponent<PlayTestController>();
    // An active replay panel turns the session into a replay: the player's own sphere is hidden
    // and the mediator is set up with this state.
    if (testUI && testUI->playRecordPanel->GetGameObject().IsActiveInHierarchy()) {
        shared->gameplay->GetVisualSphereGameController()->Hide();
        MediatorPlayARace::Create(shared, testUI, debugController, this);
    }
}

void StateDebugGame::Exit() {
    shared->gameplay->FinishGame();
    SetListening(false);
}

// Subscribes or unsubscribes from one list, so the two cannot drift apart; a new handler belongs
// here. Gameplay and `shared->playtestUI` must both be set on either call.
void StateDebugGame::SetListening(bool listens) {
    const auto link = [&](auto& event, auto handler) { SetSubscribed(event, listens, this, handler); };
    IGameplay& gameplay = *shared->gameplay;
    link(gameplay.OnSphereStart, &StateDebugGame::OnSphereStart);
    link(gameplay.OnSphereDeath, &StateDebugGame::OnSphereDeath);
    link(gameplay.OnSphereRespawned, &StateDebugGame::OnSphereRespawned);
    link(gameplay.OnCheckpointV2Reached, &StateDebugGame::OnCheckpointV2Reached);
    link(gameplay.OnCheckpointReached, &StateDebugGame::OnCheckpointReached);
    link(gameplay.OnSpawnpointReached, &StateDebugGame::OnSpawnpointReached);
    link(gameplay.OnKeyReached, &StateDebugGame::OnKeyReached);
    link(gameplay.OnCollectableReached, &StateDebugGame::OnCollectableReached);
    link(gameplay.OnFinishReached, &StateDebugGame::OnFinishReached);
    link(gameplay.OnSphereCollision, &StateDebugGame::OnSphereCollision);

    PlayTestController& ui = *shared->playtestUI;
    link(ui.OnLevelSelected, &StateDebugGame::OnLevelSelected);
    link(ui.OnSpawnpointSelected, &StateDebugGame::OnSpawnpointSelected);
    link(ui.OnSphereModelSelected, &StateDebugGame::OnSphereModelSelected);
    link(ui.OnEnvironmentSelected, &StateDebugGame::OnEnvironmentSelected);
    link(ui.OnSoundChanged, &StateDebugGame::OnSoundChanged);
    link(ui.OnMusicChanged, &StateDebugGame::OnMusicChanged);
}

bool StateDebugGame::ReplaceLevel(int levelID, int levelVersion) {
    // The old level goes before the new one is sought, so a failed load leaves no level at all.
    if (shared->level) shared->level->Destroy();
    shared->SetLevel(ResourceHandler::LoadLevel(levelID, levelVersion));
    return static_cast<bool>(shared->level);
}

void StateDebugGame::InitLevel() {
    shared->level->SetEnvironment(debugController->environment);
    // Both the environment and this subscription come before `Init`, so that the level is
    // initialised with the right number and its loaded event is not missed.
    shared->level->OnLoaded.Add(this, &StateDebugGame::OnLevelLoaded);
    shared->level->Init();
}

void StateDebugGame::OnLevelLoaded() {
    // Serves one loading only; `InitLevel` subscribes again for the next level.
    shared->level->OnLoaded.Remove(this, &StateDebugGame::OnLevelLoaded);
    SoundController& sound = *shared->soundController;
    sound.ChangeEnvironment(debugController->environment);
    sound.currentSphereSoundController->LoadSphereSounds(debugController->debugModel);
    sound.SetTopSpeed(Gameplay::Instance()->physicalSphere->topSpeed);
    sound.currentSphereSoundController->SphereStartEngine();
    // Clears the old run and its ghosts before the sphere is put at the start, so nothing of them
    // reaches the new level.
    ClearForNewLevel();
    if (testUI) {
        testUI->saveRecordPanel->Hide();
        testUI->runTimer->ResetTimer();
    }
    Start();
}

void StateDebugGame::ClearForNewLevel() {
    runInProgress = hasFinished = false;
    runDeaths = 0;
    runGameRecord.reset();
    // Needs a current level, as its finish point is read without a check.
    shared->gameRecordPlayer->SetFinishPoint(shared->level->GetFinishPoint());
    shared->gameRecordPlayer->UnloadGameRecords();
}

void StateDebugGame::Start() {
    IGameplay& gameplay = *shared->gameplay;
    const Ref<ILevel> level = shared->level;
    // Without a level there is nowhere to put the sphere, so gameplay is switched off instead.
    if (!level) return gameplay.Deactivate();
    level->ResetLevel();
    level->StartLevel();
    gameplay.GetVisualSphereGameController()->StopAnimations();
    // The spawn point may still be a checkpoint of the run before. It is set back to the level's
    // start ahead of `Respawn`, which would otherwise use the old one.
    gameplay.SetSpawnPoint(level->GetStartSpawnPoint());
    gameplay.Respawn();
    level->StartLevel();
    gameplay.EnableCamera(true);
    gameplay.ActivateCamera(true);
    gameplay.Activate();
    GiveControl();
}

// Gives back the steering and the game camera that `OnFinishReached` takes away.
void StateDebugGame::GiveControl() {
    shared->gameplay->SetCameraMode(CameraMode::game);
    shared->gameplay->SetInteractable(true);
}

void StateDebugGame::OnSphereStart() {
    shared->soundController->OnSphereStartMoving();
    // The exchange returns the former value, so a start during a run goes no further than the
    // sound. Time and deaths therefore carry on after a respawn: two falls and a finish make one
    // run with two deaths.
    if (std::exchange(runInProgress, true)) return;
    hasFinished = false;
    runGameRecord.reset();
    runDeaths = 0;
    if (!testUI) return;
    testUI->runTimer->ResetTimer();
    // The recorder is started by way of the timer, so without the test UI this handler starts no
    // recording.
    testUI->runTimer->StartTimer({shared->gameRecorder, &GameRecorder::StartRecording});
}

void StateDebugGame::OnSphereDeath() {
    shared->soundController->OnSphereDeath();
    shared->gameplay->Respawn();
    // Deaths before the first steering do not count, as `OnSphereStart` sets the number back to 0.
    ++runDeaths;
}

// The finish takes steering and camera away, and no window follows it that would give them back.
void StateDebugGame::OnSphereRespawned() {
    if (hasFinished) GiveControl();
}

void StateDebugGame::OnCheckpointV2Reached(Collider& trigger) {
    ILevel& level = *shared->level;
    level.SetCheckpointV2Activated(trigger, true);
    shared->soundController->OnCheckpoint();
    // Only a checkpoint that is also a spawn point moves the place of the next respawn; the others
    // are just marked as passed.
    if (level.IsCheckpointV2Spawnpoint(trigger))
        shared->gameplay->SetSpawnPoint(level.GetCheckpointV2Spawnpoint(trigger));
}

// Leaves the spawn point where it was, unlike `OnSpawnpointReached`.
void StateDebugGame::OnCheckpointReached(Collider& trigger) {
    shared->level->SetCheckpointActivated(trigger, true);
    shared->soundController->OnCheckpoint();
}

void StateDebugGame::OnSpawnpointReached(Collider& trigger) {
    shared->gameplay->SetSpawnPoint(shared->level->GetSpawnpoint(trigger));
    shared->level->SetSpawnpointActivated(trigger, true);
    shared->soundController->OnSpawnPoint();
}

void StateDebugGame::OnKeyReached(Collider& trigger) {
    shared->level->CollectKey(trigger);
    shared->soundController->PlayKeySound();
}

void StateDebugGame::OnCollectableReached(Collider& trigger) {
    // What the level returns on collecting chooses the sound, so the item is collected first.
    shared->soundController->PlayCollectableSound(shared->level->CollectCollectable(trigger));
}

void StateDebugGame::OnSphereCollision(const Collision& collision, Rigidbody& body) {
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, body);
    // The effects decide whether a hit counts; one they turn down makes no sound either.
    if (HitEffects::Play(*shared->gameplay, collision, intensity))
        shared->soundController->currentSphereSoundController->HandleSphereCollision(collision, intensity);
}

void StateDebugGame::OnFinishReached() {
    // Also turns down a second touch of the finish, since the first ended the run; the timer is
    // thus stopped once per run.
    if (!shared->level->AllCheckpointsActivated() || !runInProgress)
        return Log::Info("Some checkpoints have not been activated!");
    shared->soundController->OnFinishReached();
    shared->gameplay->SetInteractable(false);
    shared->gameplay->SetCameraMode(CameraMode::gamefinish);
    runInProgress = false;
    hasFinished = true;
    if (testUI) testUI->runTimer->StopTimer({shared->gameRecorder, &GameRecorder::PauseRecording});
}

void StateDebugGame::OnLevelSelected(int levelID, int levelVersion) {
    if (!ReplaceLevel(levelID, levelVersion)) return;
    // Gameplay rests while the new level loads; `Start` activates it again from `OnLevelLoaded`.
    shared->gameplay->Deactivate();
    InitLevel();
}

void StateDebugGame::OnSpawnpointSelected(int index) {
    // Empty both without a level and when the current one is not a `Level`.
    const Ref<Level> level = shared->level.As<Level>();
    if (!level) return Log::Warning("There is no level to spawn in");
    if (index != Selector::finishId) {
        shared->gameplay->SetSpawnPoint(level->GetSpawnpointByNumber_Debug(index));
    } else if (const Ref<GameObject> finish = GameObject::Find("FinishPlatform")) {
        const Transform& platform = finish->GetTransform();
        // The offset is turned with the platform. One at (0, 0, 50) turned by 180 degrees about
        // the y axis gives a spawn point at (0, 0, 44).
        shared->gameplay->SetSpawnPoint(
            {platform.GetPosition() + platform.GetRotation() * finishSpawnOffset, Quat()});
    } else {
        return Log::Warning("The level has no finish to spawn at");
    }
    // Setting the spawn point does not move the sphere by itself here; the respawn takes it there.
    shared->gameplay->Respawn();
}

void StateDebugGame::OnSphereModelSelected(DuravOdadidModels model) {
    // Stored so that `OnLevelLoaded` loads the same sphere's sounds for later levels.
    debugController->debugModel = model;
    ReplaceSphereView(*shared->gameplay, SphereManager::CreateVisualSphere(model, false));
    shared->soundController->currentSphereSoundController->LoadSphereSounds(model);
}

void StateDebugGame::OnEnvironmentSelected(int index) {
    // The selector counts from 0 and environments from 1, so its first entry gives 1. The stored
    // number is what `InitLevel` hands to later levels.
    const int environment = debugController->environment = index + 1;
    if (shared->level) shared->level->SetEnvironment(environment);
    shared->soundController->ChangeEnvironment(environment);
    if (const Ref<EnvironmentSetter> setter = Scene::FindComponent<EnvironmentSetter>()) {
        setter->environmentID = environment;
        setter->SetUpEnvironment();
    }
}

void StateDebugGame::OnMusicChanged() {
    // Switches between silence and full volume: 0.4 goes to 0 and then to 1, not back to 0.4.
    shared->soundController->SetMusicVolume(shared->soundController->MusicVolume() > 0.0f ? 0.0f : 1.0f);
}

void StateDebugGame::OnSoundChanged() {
    shared->soundController->SetSoundVolume(shared->soundController->SoundVolume() > 0.0f ? 0.0f : 1.0f);
}

}  // namespace Brimo
