/*
 * Runs the map screen between levels, with its HUD, windows, purchases and consent. Enter builds
 * the map, subscribes to events and fades in; what has to wait for the visible map, such as a
 * conflict, the review, an ad or the consent window, follows in OnMapShown. StartLevel and
 * StartWatchRace open a session in the economy, and GoToGame then fades out and changes to
 * StateGame. The watching flag and level id are kept across a replay, so that the next Enter can
 * give the map the level that was watched.
 */
#include "states/StateMenu.h"

#include "economy/IEconomy.h"
#include "economy/backend/Backend.h"
#include "economy/backend/BackendProgressManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "foundation/GameCommon.h"
#include "foundation/SharedData.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/shell/BrimoGDPR.h"
#include "foundation/shell/StateLoading.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/text/Localization.h"
#include "foundation/util/SetSubscribed.h"
#include "menus/AdBreaks.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/account/MediatorAccount.h"
#include "menus/account/MediatorConflict.h"
#include "menus/details/LevelDetailsWindowNew.h"
#include "menus/help/FeedbackWindow.h"
#include "menus/help/MediatorShowHelp.h"
#include "menus/leaderboard/LeaderboardWindow.h"
#include "menus/map/MapScreen.h"
#include "menus/map/MediatorMap.h"
#include "menus/settings/SettingsWindow.h"
#include "menus/shop/MediatorCoinShop.h"
#include "menus/shop/RemoveAdsWindow.h"
#include "menus/spheres/MediatorSphereSelect.h"
#include "menus/spheres/SpheresMediatorsHelper.h"
#include "menus/startup/ConsentErrorWindow.h"
#include "menus/startup/ConsentWindow.h"
#include "menus/startup/MediatorLoadWithConsent.h"
#include "services/KelvorUtils.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "services/store/IAPWrapper.h"
#include "services/views/PopupView.h"
#include "services/views/ReviewView.h"
#include "sound/SoundController.h"
#include "states/StateGame.h"
#include "ui/UIPublicEvents.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/items/UIButtonAngledIcon.h"
#include "ui/widgets/PlayerSphereDisplay.h"
#include "ui/widgets/PlayerStatsDisplay.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {
namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float coinCountDelay = 0.3f;

KelvorAnalyticsManager& Publisher() {
    return *KelvorAnalyticsManager::Instance();
}

void ReportFirstArrival() {
    // The exchange returns the old value, so the first call in a process goes on and later ones
    // stop here. The stored "ball1" value limits the last event further, to once for as long as
    // the preferences are kept.
    if (std::exchange(TamselUtilsTools::isEnteredHome, true)) return;
    Publisher().LogEventForFirebaseWithNewer(KelvorLogType::Firebase, "home", "home_new");
    Publisher().LogEventByKelvor("Basic", "EnterGame", "EnterGame");
    if (UserPrefs::GetInt("ball1") != 0) return;
    Publisher().LogEventByKelvor("User_Processes", "ball", "1");
    UserPrefs::SetInt("ball1", 1);
}

/// Once for each installation, after a level that is far enough in.
bool OfferReview() {
    // The flag is cleared even if the review was offered before, so a finished level counts for
    // one visit to the map. True tells OnMapShown to leave out the ad.
    const bool isArmed = std::exchange(TamselUtilsTools::isFinishHigherThan4, false);
    if (!isArmed || KelvorUtils::GetPlayerPrefsIntByKey(KelvorUtils::reviewedKey) != 0) return false;
    ReviewView::Show();
    KelvorUtils::AddReviewLog();
    KelvorUtils::SavePlayerPrefsIntByKeyValue(KelvorUtils::reviewedKey, 1);
    return true;
}

/// Percent-encodes for a mail link, where a "+" would not stand for a blank.
std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    // Unsigned, because isalnum is undefined for the negative values that bytes from 0x80 up can
    // have as plain char. The text "a b" becomes "a%20b", and a line break "\r\n" becomes
    // "%0D%0A".
    for (const unsigned char c : text) {
        const bool isPlain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.');
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace

UI& StateMenu::ui() const {
    return *shared->UI;
}

MenuUI& StateMenu::menuUI() const {
    return *shared->menuUI;
}

IEconomy& StateMenu::economy() const {
    return *shared->economy;
}

void StateMenu::Enter() {
    SessionManager::SetSessionStatus(GameSessionStatus::Map);
    // After a replay the map gets the level that was watched, otherwise -1.
    mediatorMap =
        MediatorMap::Create(*shared, {this, &StateMenu::StartLevel}, {this, &StateMenu::StartWatchRace},
                            watchingRecording ? watchingLevelID : -1);
    // Resets the speed in case the state before left it changed.
    Time::SetScale(1.0f);
    ShowHud();
    SetListening(true);
    ui().HideTransitionScreen(fadeSeconds, {this, &StateMenu::OnMapShown});
    UpdatePurchaseButtons();
    CheckConsent();
    // The queue is processed while the menu is up; Exit switches it off again.
    if (shared->progressManager) shared->progressManager->SetQueueProcessingEnabled(true);
    ReportFirstArrival();
    menuUI().InitLocalUI();
}

void StateMenu::Exit() {
    if (shared->progressManager) shared->progressManager->SetQueueProcessingEnabled(false);
    SetListening(false);
    economy().Save();
    // The map mediator is the one made in Enter, and each visit gets its own.
    if (mediatorMap) mediatorMap->DestroyMediator();
    MediatorConflict::End(*shared);
    ui().sphereRenderContainer->SetActive(false);
    for (const Ref<UIItem>& item : HudItems()) {
        item->Hide(true);
        item->GetGameObject().SetActive(false);
    }
    // The flag is set here if a replay is about to start. OnMapShown clears it on the way back, so
    // a normal start leaves these windows alone.
    if (watchingRecording) {
        menuUI().levelDetailsWindowNew->Hide(true);
        menuUI().leaderboardWindow->Hide(true);
    }
}

// GoToGame and Exit hide what is listed here, but ShowHud names its items itself. A new HUD item
// therefore needs an entry here as well, or it stays on screen during the game.
std::vector<Ref<UIItem>> StateMenu::HudItems() const {
    const UI& root = ui();
    return {root.playerStatsDisplay,   root.playerSphereDisplay, root.buttonSettings,
            root.recommandButton,      root.buttonHelp,          root.coinsDisplay,
            root.nextSpawnCoinDisplay, menuUI().buttonRemoveAds, menuUI().buttonRestorePurchases};
}

void StateMenu::ShowHud() {
    const UI& root = ui();
    root.buttonSettings->Show(false);
    root.buttonHelp->Show(false);
    root.playerStatsDisplay->Show(false);
    root.redDot->SetActive(KelvorUtils::IfShowMoreGamesRedPot());
    root.coinsDisplay->Show(false);
    // Set without animation on arrival; changes during the visit are counted up by OnCoinsUpdated.
    root.coinsDisplay->SetValue(economy().GetCoins());
    root.nextSpawnCoinDisplay->Show(false);
    root.nextSpawnCoinDisplay->SetValue(TamselUtilsTools::GetNextSpawnCoinsNum());
    CheckPlayerName();
    root.playerSphereDisplay->Show(false);
    SpheresMediatorsHelper::UpdatePlayerSphereDisplay(*shared);
}

// The name that comes back from the check is written to the economy, the backend if there is one,
// and the display, so that all three agree. It runs on each arrival and again once consent is
// there.
void StateMenu::CheckPlayerName() {
    const std::string name = GameCommon::CheckPlayerName(economy().GetPlayerName());
    economy().SetPlayerName(name);
    if (shared->backend) shared->backend->SetPlayerName(name);
    ui().playerStatsDisplay->SetDetails(name);
}

// Enter and Exit run the same list with true and false, so what is bound is also released.
void StateMenu::SetListening(bool isListening) {
    const auto bind = [&](auto& event, auto handler) { SetSubscribed(event, isListening, this, handler); };
    // These widgets hold a single callback instead of an event, so they are released by setting an
    // empty one.
    const auto orNone = [&](auto handler) { return isListening ? Callback<>(this, handler) : Callback<>(); };
    const UI& root = ui();
    bind(economy().OnCoinsUpdated, &StateMenu::OnCoinsUpdated);
    bind(SessionManager::OnApplicationEnteredBackground, &StateMenu::OnEnteredBackground);
    bind(SessionManager::OnApplicationResumed, &StateMenu::OnResumed);
    if (shared->backend) bind(shared->backend->OnUserConflictJustFound, &StateMenu::OnUserConflictJustFound);
    bind(root.buttonSettings->button->OnClick, &StateMenu::OnSettingsButton);
    bind(root.recommandButton->button->OnClick, &StateMenu::OnMoreGamesButton);
    bind(root.buttonHelp->button->OnClick, &StateMenu::OnHelpButton);
    bind(root.buttonShop->button->OnClick, &StateMenu::OnShopButton);
    bind(menuUI().buttonRemoveAds->button->OnClick, &StateMenu::OnRemoveAdsButton);
    bind(menuUI().buttonRestorePurchases->button->OnClick, &StateMenu::OnRestoreButton);
    root.playerStatsDisplay->SetListeners(orNone(&StateMenu::OnAccountButton));
    root.playerSphereDisplay->SetListeners(orNone(&StateMenu::OnSphereButton));
    root.removeAdsWindow->SetListener(orNone(&StateMenu::OnBuyRemoveAds));

    SettingsWindow& settings = *menuUI().settingsWindow;
    settings.SetSharedData(shared);
    // On leaving, the settings window drops its callbacks here and the setup below is skipped.
    if (!isListening) return settings.ResetListeners();
    settings.SetListeners({shared->soundController, &SoundController::SetSoundVolume},
                          {shared->soundController, &SoundController::SetMusicVolume},
                          {this, &StateMenu::OnFeedback}, ReviewView::Show, nullptr);
    settings.SetCloseListener({this, &StateMenu::OnSettingsClosed});
}

void StateMenu::SetMapInteractable(bool state) {
    // A request to enable the map has no effect while a window is on top. Whoever closes a window
    // has to ask again afterwards.
    menuUI().mapScreen->SetInteractable(state && !UIWindowManager::Instance()->TopWindow());
}

void StateMenu::OnMapShown() {
    SetMapInteractable(BrimoGDPR::haveConsent());
    // Read and cleared in one step: the flag describes the visit that has just ended, and the next
    // one may be a normal game.
    const bool wasWatching = std::exchange(watchingRecording, false);
    // A conflict is not brought up on return from a replay.
    const bool hasConflict = shared->backend && shared->backend->HaveUserConflict() && !wasWatching;
    if (hasConflict) MediatorConflict::Create(*shared, false);
    // OfferReview is called first, so it uses up its flag even when there is a conflict. An ad is
    // tried only if neither came up.
    if (!OfferReview() && !hasConflict) CheckForAdOnFinishLevel(wasWatching);
    if (!BrimoGDPR::haveConsent()) {
        // The UI stays off for the second until ShowConsentWindow turns it on again.
        ui().SetInteractable(false);
        Tween::DelayedCall(this, TweenClock::Unscaled, 1.0f, [this] { ShowConsentWindow(); });
    }
    Resources::UnloadUnusedAssets();
}

// Tries an ad only on arrival from a game that was played, not from loading or after a replay. The
// result says whether an ad is shown.
bool StateMenu::CheckForAdOnFinishLevel(bool wasWatching) {
    Log::Info("CheckForAdOnFinishLevel in StateMenu");
    if (!CameFrom<StateGame>()) {
        Log::Info("stateMachine.PreviousState.GetType() is not state game.");
        return false;
    }
    if (wasWatching) {
        Log::Info("看回放，不播插屏------");
        return false;
    }
    Log::Info("一局结束，判断是否可以显示插屏.lastUnlockedLevel is : {}",
              economy().GetHighestUnlockedLevelID());
    // Runs when the ad is over: it draws attention to the remove-ads button a moment later and
    // logs how the ad ended.
    const auto onOver = [this](ShowResult result) {
        Tween::DelayedCall(this, TweenClock::Unscaled, 0.1f,
                           [this] { menuUI().buttonRemoveAds->StartHightlight(); });
        if (shared->analyticsController)
            shared->analyticsController->LogInterstitialAd(InterstitialAdPlacement::FinishLevel, result);
    };
    const bool isShown =
        AdBreaks::TryShowInterstitial(economy(), InterstitialAdPlacement::FinishLevel, {this, onOver});
    Log::Info("{}", isShown ? "可以播插屏。CheckForAdOnFinishLevel->CanShowInterstitial"
                            : "CheckForAdOnFinishLevel->Can NOT ShowInterstitial");
    return isShown;
}

void StateMenu::StartLevel(int levelID) {
    // The session has to be open before the state changes, because StateGame::Enter reads the
    // level and objective from it. If the economy refuses, the player stays on the map.
    if (economy().StartSession(levelID, {economy().GetMissionForLevel(levelID)}) !=
        StartSessionStatus::SUCCESS)
        return;
    if (shared->progressManager) shared->progressManager->SaveInventory(economy().GetUserInventoryJson());
    GoToGame();
}

void StateMenu::StartWatchRace(const BackendRace& race) {
    // The race travels inside the objective, and StateGame takes it out with
    // any_cast<BackendRace>, so the type stored here must stay the same.
    if (economy().StartSession(race.Track, {MissionTypes::watchRace, race}) != StartSessionStatus::SUCCESS)
        return;
    // Set only once the session is open, so that a refused start does not make the menu act as if
    // a replay had been watched.
    watchingRecording = true;
    watchingLevelID = race.Track;
    GoToGame();
}

void StateMenu::GoToGame() {
    for (const Ref<UIItem>& item : HudItems()) item->Hide(false);
    // Exit hides the same HUD items again and deactivates them, once the fade is over and the
    // state changes.
    ui().ShowTransitionScreen(fadeSeconds, {this, [this] { stateMachine->ChangeState<StateGame>(); }}, true);
}

void StateMenu::CheckConsent() {
    // On arrival from loading without consent, the UI and map are locked and OnMapShown opens the
    // window. With consent, OnHaveConsent runs first and the consent is then updated. On arrival
    // from a game just the update is made.
    if (CameFrom<StateLoading>()) {
        if (!BrimoGDPR::haveConsent()) {
            ui().SetInteractable(false);
            return SetMapInteractable(false);
        }
        OnHaveConsent();
    }
    BrimoGDPR::UpdateConsent({});
}

// Reached from CheckConsent if consent was there at the start, or from OnConsentResponse once it
// is given.
void StateMenu::OnHaveConsent() {
    if (shared->analyticsController)
        shared->analyticsController->UpdateUserStats(economy().GetHighestUnlockedLevelID(),
                                                     economy().GetUnlockedLevelsCount(),
                                                     economy().GetTotalNumberOfStars());
    CheckPlayerName();
    MediatorConflict::Create(*shared, true);
}

void StateMenu::ShowConsentWindow() {
    ConsentWindow& window = *menuUI().consentWindow;
    window.Show(false);
    window.SetListeners({this, &StateMenu::OnConsentOk});
    window.SetInteractable(true);
    // Undoes the lock from OnMapShown so that the window can be used. The map itself stays off
    // until consent succeeds.
    ui().SetInteractable(true);
}

void StateMenu::OnConsentOk() {
    // Window and screen are both blocked while the request is out, so that it cannot be sent
    // twice. OnConsentResponse lifts this.
    menuUI().consentWindow->SetInteractable(false);
    ui().SetScreenLocked(true);
    BrimoGDPR::GetConsent({this, &StateMenu::OnConsentResponse});
}

void StateMenu::OnConsentResponse(GDPR::ConsentStatus status) {
    ui().SetScreenLocked(false);
    if (status != GDPR::ConsentStatus::success) {
        menuUI().consentErrorWindow->Show(false);
        menuUI().consentErrorWindow->SetDetails(Localization::Translate(
            "Operation failed!\n\nPlease make sure you are connected to the internet and try again."));
        // After a failure the consent window is still open and usable, so the player can try
        // again.
        menuUI().consentWindow->SetInteractable(true);
        return;
    }
    MediatorLoadWithConsent::Create(*shared);
    menuUI().consentWindow->Hide(false);
    OnHaveConsent();
    // Comes after the window is hidden, since SetMapInteractable keeps the map off while a window
    // is on top.
    SetMapInteractable(true);
}

void StateMenu::OnCoinsUpdated(int coins) {
    ui().coinsDisplay->SetValueAnimated(coins, coinCountDelay);
}

void StateMenu::OnEnteredBackground(GameSessionStatus) {
    economy().Save();
}

void StateMenu::OnResumed(GameSessionStatus) {
    if (shared->analyticsController)
        shared->analyticsController->ResumedGame(economy().GetHighestUnlockedLevelID());
    MediatorConflict::Create(*shared, false);
}

void StateMenu::OnUserConflictJustFound() {
    if (shared->analyticsController) shared->analyticsController->LogAccount(AccountAction::Conflict);
}

void StateMenu::OnAccountButton() {
    MediatorAccount::Create(*shared);
}

void StateMenu::OnSphereButton() {
    MediatorSphereSelect::Create(*shared, {this, &StateMenu::StartLevel}, -1);
}

void StateMenu::OnSettingsButton() {
    menuUI().settingsWindow->Show(false);
    menuUI().settingsWindow->SetDetails(shared->soundController->SoundVolume(),
                                        shared->soundController->MusicVolume());
}

void StateMenu::OnSettingsClosed() {
    // The sliders change the volume at once through the listeners; storing waits until the window
    // closes.
    shared->soundController->StoreVolumes();
    // No callback is passed, so unlike the ad after a level this one is not logged here.
    AdBreaks::TryShowInterstitial(economy(), InterstitialAdPlacement::FinishLevel);
}

void StateMenu::OnFeedback() {
    menuUI().feedbackWindow->SetActions({this, &StateMenu::OnSendFeedback});
    menuUI().feedbackWindow->Show(false);
}

void StateMenu::OnSendFeedback() {
    UIPublicEvents::FireOnUIButtonClicked();
    if (shared->analyticsController) shared->analyticsController->LogUIFeedback();
    // The line breaks leave room for the player's text above the rule. Without a backend the id is
    // left blank.
    const std::string body = fmt::format(
        "\r\n\r\n\r\n\r\n---------------\r\nId: {}\r\n(we use this information so we can identify\r\nyour "
        "device in our database)",
        shared->backend ? shared->backend->GetLoginData().InstallID : "");
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings::GetString("feedbackAddress"),
                                     MyEscapeURL("Brimo Trail - Feedback"), MyEscapeURL(body)));
}

void StateMenu::OnMoreGamesButton() {
    // The state of the dot is passed on before the next line clears it.
    KelvorUtils::OpenMoreGames(ui().redDot->IsActiveSelf());
    ui().redDot->SetActive(false);
}

void StateMenu::OnHelpButton() {
    MediatorShowHelp::Create(*shared, MediatorShowHelp::ShowSource::ButtonHelp);
}

void StateMenu::OnShopButton() {
    MediatorCoinShop::Create(*shared, IAPSource::User);
    Publisher().LogEvent(KelvorLogType::Firebase, "coin_click");
}

void StateMenu::UpdatePurchaseButtons() {
    UIButton& removeAds = *menuUI().buttonRemoveAds;
    removeAds.rectTransform().SetAnchoredPosition({0.0f, 20.0f});
    menuUI().buttonRestorePurchases->Hide(true);
    // After the purchase the button is both hidden and disabled, and no impression is logged.
    const bool isOnOffer = !economy().HasPurchasedRemoveAds();
    removeAds.SetVisible(isOnOffer, false);
    removeAds.SetInteractable(isOnOffer);
    if (isOnOffer) Publisher().LogEventByKelvor("Buy", "RemoveADS", "impression");
}

void StateMenu::OnRemoveAdsButton() {
    ui().removeAdsWindow->Show(false);
    Publisher().LogEventByKelvor("Buy", "RemoveADS", "click1");
}

void StateMenu::OnBuyRemoveAds() {
    // OnPurchaseResult picks its messages by this flag, so both ways into a purchase have to set
    // it.
    hasRestoreClick = false;
    if (economy().HasPurchasedRemoveAds()) return UpdatePurchaseButtons();
    // The result handler is attached before the purchase starts, so that even an immediate answer
    // is heard.
    SetPurchasePending(true);
    if (shared->analyticsController)
        shared->analyticsController->LogIAPStarted(IAPProductType::RemoveAds, IAPSource::User);
    IAPWrapper::Instance()->PurchaseProduct(IAPProductType::RemoveAds);
}

void StateMenu::OnRestoreButton() {
    hasRestoreClick = true;
    if (economy().HasPurchasedRemoveAds()) return UpdatePurchaseButtons();
    // Without a store there would be no answer to wait for, so the failure is shown before
    // anything is locked.
    if (!IAPWrapper::IAPIsInitialized()) return OnRestoreFailed();
    SetPurchasePending(true);
    // A failed restore comes back through this callback, and a restored product through the
    // purchase event that SetPurchasePending subscribes to. Both release the lock.
    IAPWrapper::Instance()->restoreFailed = {this, &StateMenu::OnRestoreFailed};
    IAPWrapper::Instance()->RestorePurchases();
}

void StateMenu::OnRestoreFailed() {
    SetPurchasePending(false);
    PopupView::Show(Localization::Translate("RestoreFail"));
}

void StateMenu::OnPurchaseResult(IAPProductType, IAPPurchaseResult result) {
    SetPurchasePending(false);
    const char* const success = hasRestoreClick ? "RestoreSuccess" : "RemoveAdSuccess";
    const char* const failure = hasRestoreClick ? "RestoreFail" : "BuyFail";
    // Results other than Completed count as failure. A purchase that the user cancels shows
    // "BuyFail", and a completed restore shows "RestoreSuccess".
    PopupView::Show(Localization::Translate(result == IAPPurchaseResult::Completed ? success : failure));
    UpdatePurchaseButtons();
}

void StateMenu::SetPurchasePending(bool isPending) {
    ui().SetScreenLocked(isPending);
    // Releasing does not force the map on: if a window is still on top, the map stays off.
    SetMapInteractable(!isPending);
    auto& outcome = IAPWrapper::Instance()->IAPPurchaseProductEventHandler;
    // Removed in both cases, so that repeated calls with true leave one handler and one popup for
    // each result.
    outcome.Remove(this, &StateMenu::OnPurchaseResult);
    if (isPending) outcome.Add(this, &StateMenu::OnPurchaseResult);
}

}  // namespace Brimo
