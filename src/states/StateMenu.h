#pragma once

#include "economy/IAPProductType.h"
#include "foundation/session/SessionManager.h"
#include "foundation/shell/BaseState.h"
#include "services/consent/DataProtection.h"

namespace Brimo {

class IEconomy;
class MediatorMap;
class MenuUI;
class UI;
class UIItem;
struct BackendRace;

/// The level map and the menus over it.
class StateMenu : public BaseState {
public:
    using BaseState::BaseState;

    void Enter() override;
    void Exit() override;

    /// A level that the economy refuses leaves the player on the map.
    void StartLevel(int levelID);
    void StartWatchRace(const BackendRace& race);

private:
    UI& ui() const;
    MenuUI& menuUI() const;
    IEconomy& economy() const;
    template <class State>
    bool CameFrom() const {
        return dynamic_cast<State*>(stateMachine->PreviousState()) != nullptr;
    }

    /// All that stands round the map, but for the shop's button, which goes with the coins.
    std::vector<Ref<UIItem>> HudItems() const;
    void ShowHud();
    void CheckPlayerName();
    void SetListening(bool isListening);
    void SetMapInteractable(bool state);
    void OnMapShown();
    bool CheckForAdOnFinishLevel(bool wasWatching);
    void GoToGame();

    void CheckConsent();
    void OnHaveConsent();
    void ShowConsentWindow();
    void OnConsentOk();
    void OnConsentResponse(GDPR::ConsentStatus status);

    void OnCoinsUpdated(int coins);
    void OnEnteredBackground(GameSessionStatus);
    void OnResumed(GameSessionStatus);
    void OnUserConflictJustFound();
    void OnAccountButton();
    void OnSphereButton();
    void OnSettingsButton();
    void OnSettingsClosed();
    void OnFeedback();
    void OnSendFeedback();
    void OnMoreGamesButton();
    void OnHelpButton();
    void OnShopButton();

    void UpdatePurchaseButtons();
    void OnRemoveAdsButton();
    void OnBuyRemoveAds();
    void OnRestoreButton();
    void OnRestoreFailed();
    void OnPurchaseResult(IAPProductType product, IAPPurchaseResult result);
    /// Locks the screen and listens to the store, or ends both.
    void SetPurchasePending(bool isPending);

    /// From leaving for a race to watch until the map is shown again.
    bool watchingRecording = false;
    int watchingLevelID = -1;
    Ref<MediatorMap> mediatorMap;
    /// Whether the purchase under way is a restore.
    bool hasRestoreClick = false;
};

}  // namespace Brimo
