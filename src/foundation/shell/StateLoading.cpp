/*
 * Runs the loading steps one after another, at most one a frame, and then changes to the menu. A
 * step either reports its end at once or leaves that to an event or callback, and `Update` waits
 * for the report before it starts the next. The steps put what they make into the shared data,
 * where later steps find it.
 */
#include "foundation/shell/StateLoading.h"

#include "economy/EconomyConfig.h"
#include "economy/backend/Backend.h"
#include "economy/save/UserDataHandler.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/ABTesting.h"
#include "foundation/shell/BrimoGDPR.h"
#include "foundation/shell/StoredDataLoaders.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/IGameplay.h"
#include "gameplay/record/GameRecordPlayer.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/sphere/BrimoTarget.h"
#include "gameplay/visual/SphereManager.h"
#include "menus/UI.h"
#include "menus/startup/MediatorLoadWithConsent.h"
#include "services/analytics/AnalyticsController.h"
#include "sound/SoundController.h"
#include "states/StateMenu.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

void StateLoading::Enter() {
    // Counts as loaded from the start, so that the first `Update` runs a step instead of waiting
    // for a report.
    currentLoaded = true;
    currentIndex = 0;
    // Each relies on those before it: the stored data, then the economy, then what follows the sphere.
    loaders = {
        &StateLoading::LoadGenerics,     &StateLoading::LoadSocial,       &StateLoading::LoadEconomy,
        &StateLoading::LoadBackend,      &StateLoading::LoadWithConsent,  &StateLoading::LoadUI,
        &StateLoading::LoadVisualSphere, &StateLoading::LoadGameplay,     &StateLoading::LoadGameRecording,
        &StateLoading::LoadSounds,       &StateLoading::LoadLevelsCommon,
    };
}

void StateLoading::Exit() {
    // The subscription was made only if there was a backend, so without one there is nothing to
    // undo.
    if (!shared->backend) return;
    shared->backend->OnUserConflictJustFound.Remove(this, &StateLoading::Backend_OnUserConflictJustFound);
}

void StateLoading::Update() {
    if (!currentLoaded) return;
    // Reached only after the last step has reported its end, since the check above returns while a
    // step is still pending.
    if (currentIndex == loaders.size()) {
        OnLoadingFinished();
        return;
    }
    UpdateLoadingBar();
    // Cleared before the call, because many steps report their end inside it. Clearing it
    // afterwards would erase that report and loading would stand still.
    currentLoaded = false;
    (this->*loaders[currentIndex])();
    ++currentIndex;
}

void StateLoading::LoadGenerics() {
    Log::Info("load start. LoadGenerics start");
    // The preferences come first: the A/B test reads its record and the install flags from them.
    UserPrefs::Init();
    ABTesting::Init();
    BrimoGDPR::Init(*shared);
    try {
        UserDataHandler::CheckUserData();
    } catch (const std::runtime_error& error) {
        // As for preferences that cannot be read: the files stay as they are for a later start.
        Log::Error("The game stops, since {}", error.what());
        // Leaves without reporting an end, so no further step starts while the request to quit is
        // pending.
        return Application::RequestQuit();
    }
    ResourceHandler::LoadSessionManager();
    shared->SetMediatorManager(MediatorManager::Create());
    OnResourceLoaded();
}

void StateLoading::LoadSocial() {
    Log::Info("load start. LoadSocial");
    StoredDataLoaders::LoadSocial(*shared);
    OnResourceLoaded();
}

void StateLoading::LoadEconomy() {
    Log::Info("load start. LoadEconomy");
    StoredDataLoaders::LoadEconomy(*shared);
    OnResourceLoaded();
}

void StateLoading::LoadBackend() {
    Log::Info("load start. LoadBackend");
    StoredDataLoaders::LoadBackend(*shared);
    if (shared->backend) {
        shared->backend->OnUserConflictJustFound.Add(this, &StateLoading::Backend_OnUserConflictJustFound);
    }
    OnResourceLoaded();
}

void StateLoading::Backend_OnUserConflictJustFound() {
    if (shared->analyticsController) shared->analyticsController->LogAccount(AccountAction::Conflict);
}

void StateLoading::LoadWithConsent() {
    Log::Info("load start. LoadWithConsent");
    // Without consent the step is passed over. With it, the mediator receives the report as its
    // callback, and loading waits until that is called.
    if (!BrimoGDPR::haveConsent()) return OnResourceLoaded();
    MediatorLoadWithConsent::Create(*shared, {this, &StateLoading::OnResourceLoaded});
}

void StateLoading::LoadUI() {
    Log::Info("load start. LoadUI");
    const Ref<UI> ui = ResourceHandler::LoadUI();
    // Subscribes before `Init`, so that an end reported from within it is not missed. Even then
    // the shared references below are set in time, as the next step starts only from a later
    // `Update`.
    WaitFor(*ui);
    ui->Init();
    shared->SetUI(ui);
    shared->SetGameUI(ui->gameUI);
    shared->SetMenuUI(ui->menuUI);
}

void StateLoading::LoadVisualSphere() {
    Log::Info("load start. LoadVisualSphere");
    shared->SetVisualSphereViewManager(std::make_shared<SphereManager>());
    shared->sphereManager->InitSphereViews(EconomyConfig::sphereProgressionSkins);
    OnResourceLoaded();
}

void StateLoading::LoadGameplay() {
    Log::Info("load start. LoadGameplay");
    const Ref<IGameplay> gameplay = ResourceHandler::LoadGameplay();
    shared->SetGameplay(gameplay);
    gameplay->SetStandaloneMode(false);
    WaitFor(*gameplay);
    gameplay->Init();
}

void StateLoading::LoadGameRecording() {
    Log::Info("load start. LoadGameRecording");
    shared->SetGameRecorder(GameRecorder::Init());
    shared->SetGameRecordPlayer(GameRecordPlayer::Init());
    // Recorder and player follow the target that the gameplay owns, so this step has to come after
    // `LoadGameplay`.
    shared->gameRecorder->SetBrimoTarget(shared->gameplay->GetBrimoTarget());
    shared->gameRecordPlayer->SetBrimoTarget(shared->gameplay->GetBrimoTarget());
    OnResourceLoaded();
}

void StateLoading::LoadSounds() {
    Log::Info("load start. LoadSounds ");
    const Ref<SoundController> soundController = SoundController::Init();
    soundController->SetBrimoTarget(shared->gameplay->GetBrimoTarget());
    shared->SetSoundController(soundController);
    OnResourceLoaded();
}

void StateLoading::LoadLevelsCommon() {
    Log::Info("load start. LoadLevelsCommon ");
    AssetBundlesHandler::LoadLevelsCommon();
    OnResourceLoaded();
}

void StateLoading::WaitFor(ILoadable& resource) {
    currentResource = resource;
    resource.OnLoaded.Add(this, &StateLoading::OnResourceLoaded);
}

// Serves steps that end at once, with no current resource, as well as awaited ones. Unsubscribing
// matters for the latter: if the same resource raised its event again, it would mark some later
// step as finished.
void StateLoading::OnResourceLoaded() {
    currentLoaded = true;
    if (currentResource) currentResource->OnLoaded.Remove(this, &StateLoading::OnResourceLoaded);
    currentResource = nullptr;
}

// Raised before a step runs and counts that step already: the first of 11 shows about 0.09 and the
// last exactly 1, which still moves the bar and does not yet start the splash fade.
void StateLoading::UpdateLoadingBar() const {
    OnLoadProgressUpdate.Raise(static_cast<float>(currentIndex + 1) / static_cast<float>(loaders.size()));
}

void StateLoading::OnLoadingFinished() {
    // Flushes what the steps have stored before the menu takes over. The closing progress value
    // goes out last, so the splash covers the change of state and the unloading.
    UserPrefs::Save();
    stateMachine->ChangeState<StateMenu>();
    Resources::UnloadUnusedAssets();
    OnLoadProgressUpdate.Raise(loadingOver);
}

}  // namespace Brimo
