/*
 * Starts the harness's services one after another, then switches to the play state. Update calls
 * the next loader only when the one before it has finished. Loaders pass services on through the
 * shared data, so their order matters: sound and recording ask the gameplay for its target, and
 * the backend takes its loading indicator from the playtest UI. A loader that is still busy when
 * it returns leaves its resource in currentResource, and OnResourceLoaded then lets Update go on.
 */
#include "debug/harness/StateDebugLoading.h"

#include "debug/harness/StateDebugGame.h"
#include "debug/playtest/DebugRespawner.h"
#include "debug/playtest/PlayTestController.h"
#include "economy/backend/Backend.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/ABTesting.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/IGameplay.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/visual/SphereManager.h"
#include "sound/SoundController.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

void StateDebugLoading::Enter() {
    // The list fills the array's 10 places exactly. A new loader needs a larger array and a place
    // after the loaders whose results it reads.
    loaders = {&StateDebugLoading::LoadGenerics,
               &StateDebugLoading::LoadVisualSphere,
               &StateDebugLoading::LoadGameplay,
               &StateDebugLoading::LoadSounds,
               &StateDebugLoading::LoadUI,
               &StateDebugLoading::LoadManagers,
               &StateDebugLoading::LoadDebugRespawner,
               &StateDebugLoading::LoadGameRecording,
               &StateDebugLoading::LoadBackend,
               &StateDebugLoading::LoadLevelsCommon};
}

void StateDebugLoading::Update() {
    if (!currentLoaded) return;
    // After the tenth loader the index is 10, so the first update that finds it finished changes
    // the state.
    if (currentIndex == loaders.size()) return FinishLoading();
    // Cleared before the call, because a loader may finish inside it and set the flag again.
    currentLoaded = false;
    (this->*loaders[currentIndex++])();
    // No resource is pending, so the loader's work ended with its return.
    if (!currentResource) OnResourceLoaded();
}

void StateDebugLoading::OnResourceLoaded() {
    currentLoaded = true;
    // Null after a loader that finished at once, which had subscribed to nothing.
    if (currentResource) currentResource->OnLoaded.Remove(this, &StateDebugLoading::OnResourceLoaded);
    currentResource = nullptr;
}

void StateDebugLoading::FinishLoading() {
    stateMachine->ChangeState<StateDebugGame>();
}

void StateDebugLoading::LoadGenerics() {
    UserPrefs::Init();
    ABTesting::Init();
    ResourceHandler::LoadSessionManager();
}

void StateDebugLoading::LoadVisualSphere() {
    shared->SetVisualSphereViewManager(std::make_shared<SphereManager>());
}

void StateDebugLoading::LoadGameplay() {
    const Ref<IGameplay> gameplay = ResourceHandler::LoadGameplay();
    shared->SetGameplay(gameplay);
    gameplay->SetStandaloneMode(false);
    StateDebugGame::ReplaceSphereView(*gameplay, customSphereView
                                                     ? *customSphereView
                                                     : SphereManager::CreateVisualSphere(debugModel, false));
    // Set before Init, so that a load that ends inside Init still finds the resource to
    // unsubscribe from.
    currentResource = *gameplay;
    gameplay->OnLoaded.Add(this, &StateDebugLoading::OnResourceLoaded);
    gameplay->Init();
}

void StateDebugLoading::LoadSounds() {
    shared->SetSoundController(SoundController::Init());
    shared->soundController->SetBrimoTarget(shared->gameplay->GetBrimoTarget());
}

void StateDebugLoading::LoadUI() {
    shared->SetPlaytestUI(ResourceHandler::LoadPlaytestUI());
}

void StateDebugLoading::LoadManagers() {
    shared->SetMediatorManager(MediatorManager::Create());
}

void StateDebugLoading::LoadDebugRespawner() {
    ResourceHandler::LoadDebugRespawner()->SetSharedData(shared);
}

void StateDebugLoading::LoadGameRecording() {
    shared->SetGameRecorder(GameRecorder::Init());
    shared->SetGameRecordPlayer(GameRecordPlayer::Init());
    shared->gameRecorder->SetBrimoTarget(shared->gameplay->GetBrimoTarget());
    shared->gameRecordPlayer->SetBrimoTarget(shared->gameplay->GetBrimoTarget());
}

void StateDebugLoading::LoadBackend() {
    const Ref<Backend> backend = ResourceHandler::LoadBackend();
    // Loading goes on without a backend: no resource is pending, so Update takes the next loader.
    if (!backend) return Log::Error("Failed to load backend");
    backend->SetLoadingIndicator(shared->playtestUI->loadingIndicator);
    shared->SetBackend(backend);
}

void StateDebugLoading::LoadLevelsCommon() {
    AssetBundlesHandler::LoadLevelsCommon();
}

}  // namespace Brimo
