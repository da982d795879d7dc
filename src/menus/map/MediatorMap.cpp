/*
 * Runs the map as a flow: it shows the screen, fills the level buttons from the economy, and leads
 * a chosen level to its details, the locked window, an offer or the shortage of coins. `Init`
 * shows, fills and subscribes, in that order. Later choices pass through `SelectLevel`, which
 * stores the level and its buying order for the window callbacks and reports to use. A purchase
 * refreshes the button and selects the same level again, this time as an owned one.
 */
#include "menus/map/MediatorMap.h"

#include "economy/IEconomy.h"
#include "economy/save/UserLevelData.h"
#include "menus/AdBreaks.h"
#include "menus/Funnel.h"
#include "menus/MenuUI.h"
#include "menus/details/MediatorLevelDetailsNew.h"
#include "menus/map/BuyLevelWindow.h"
#include "menus/map/LevelLockedWindow.h"
#include "menus/map/Map.h"
#include "menus/map/MapScreen.h"
#include "menus/shop/MediatorNotEnoughCoins.h"
#include "menus/spheres/MediatorSphereSelect.h"
#include "services/ads/KelvorAdManager.h"
#include "services/analytics/AnalyticsController.h"
#include "sound/SoundController.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {
namespace {

using State = LevelDetails::State;

// Whatever is neither locked nor for sale is shown as playable.
LevelSelector::State SelectorStateOf(State state) {
    if (state == State::locked) return LevelSelector::State::locked;
    return state == State::availableForBuy ? LevelSelector::State::availableForBuy
                                           : LevelSelector::State::availableForPlay;
}

}  // namespace

Ref<MediatorMap> MediatorMap::Create(SharedData& shared, Callback<int> StartLevel,
                                     Callback<const BackendRace&> StartWatch, int selectedLevelID) {
    auto& flow =
        shared.mediatorManager->Add<MediatorMap>(shared, std::move(StartLevel), std::move(StartWatch));
    // `Init` may open another mediator at once, so it waits until this one is constructed and
    // added.
    flow.Init(selectedLevelID);
    return flow;
}

MediatorMap::MediatorMap(SharedData& shared, Callback<int> StartLevel,
                         Callback<const BackendRace&> StartWatch)
    : shared(shared),
      StartLevel(std::move(StartLevel)),
      StartWatch(std::move(StartWatch)),
      mapScreen(shared.menuUI->mapScreen) {}

void MediatorMap::Init(int watchedLevelID) {
    // Comes first because `KeepInView` below measures against the camera position and view width
    // that showing sets up.
    mapScreen->Show();
    shared->soundController->SetBackgroundMusicState(BackgroundMusicState::Map);
    FillAllLevels();
    mapScreen->map->StartHightlightLevel(FindNextLevel());

    mapScreen->map->OnLevelSelected.Add(this, &MediatorMap::OnLevelSelected);
    shared->economy->OnSphereAquired.Add(this, &MediatorMap::OnSphereAquired);
    SessionManager::OnApplicationEnteredBackground.Add(this, &MediatorMap::OnEnteredBackground);

    // Taken and cleared in one step, so that a pending level is selected once at most. It is
    // dropped even when a watched level takes precedence.
    const int nextLevelID = std::exchange(KelvorAdManager::AutoLevelSelectecId, 0);
    if (watchedLevelID > 0) {
        mapScreen->KeepInView(watchedLevelID);
        MediatorLevelDetailsNew::Create(*shared, watchedLevelID, true, StartLevel, StartWatch);
    } else if (shared->economy->GetLevelSettings(nextLevelID)) {
        // Without the question, a level that is for sale and affordable is bought straight away.
        SelectLevel(nextLevelID, false);
    }
}

void MediatorMap::OnDestroyMediator() {
    mapScreen->Hide();
}

void MediatorMap::OnEnteredBackground(GameSessionStatus) {
    // The system may end an app in the background without destroying this mediator, so the
    // position is saved here as well as in `Hide`.
    mapScreen->SaveCameraPosition();
}

void MediatorMap::FillLevel(int levelID) {
    const LevelDetails details = shared->economy->GetLevelDetails(levelID);
    mapScreen->map->SetLevelDetails(details.settings, details.userData,
                                    shared->economy->GetMissionForLevel(levelID), details.price,
                                    SelectorStateOf(details.state));
}

void MediatorMap::FillAllLevels() {
    for (int levelID = 1; levelID <= EconomyConfig::levelsCount; ++levelID) FillLevel(levelID);
}

// An owned level without a time wins over an earlier one for sale: if 3 is for sale and 4 is owned
// but unfinished, the result is 4.
int MediatorMap::FindNextLevel() const {
    int firstForSale = 0;
    for (int levelID = 1; levelID <= EconomyConfig::levelsCount; ++levelID) {
        const LevelDetails details = shared->economy->GetLevelDetails(levelID);
        // The state is tested first, so `userData` is read only for a playable level.
        if (details.state == State::availableForPlay && details.userData->GetBestTime() == 0 &&
            details.userData->levelVersion > 0)
            return levelID;
        if (details.state == State::availableForBuy && firstForSale == 0) firstForSale = levelID;
    }
    return firstForSale;
}

// The highest unlocked id equals the count when there are no gaps. With 1, 2 and 3 unlocked, level
// 4 is `NextComplete`. With only 1 and 3, level 4 is `NextIncomplete`, 2 is `Back` and 6 is
// `Forward`.
BuyOrder MediatorMap::GetBuyOrder(int levelID) const {
    const int highest = shared->economy->GetHighestUnlockedLevelID();
    if (levelID != highest + 1) return levelID > highest ? BuyOrder::Forward : BuyOrder::Back;
    return highest == shared->economy->GetUnlockedLevelsCount() ? BuyOrder::NextComplete
                                                                : BuyOrder::NextIncomplete;
}

void MediatorMap::SelectLevel(int levelID, bool asksBeforeBuying) {
    selectedLevelID = levelID;
    mapScreen->KeepInView(levelID);
    // Kept from before any purchase: once level 4 is bought it is itself the highest, and the same
    // call would answer `Back`.
    selectedLevelBuyOrder = GetBuyOrder(levelID);
    const LevelDetails details = shared->economy->GetLevelDetails(levelID);
    // Playable and locked levels are settled first, so the price matters only for one that is for
    // sale. Coins equal to the price are enough.
    if (details.state == State::availableForPlay) {
        MediatorLevelDetailsNew::Create(*shared, levelID, false, StartLevel, StartWatch);
    } else if (details.state == State::locked) {
        ShowLocked(details);
    } else if (shared->economy->GetCoins() < details.price) {
        ShowShortage(details);
    } else if (asksBeforeBuying) {
        ShowOffer(details);
    } else {
        OnBuy();
    }
}

void MediatorMap::ShowLocked(const LevelDetails& details) {
    LevelLockedWindow& window = *shared->menuUI->levelLockedlWindow;
    window.Show(false);
    // Tiers count from 1 and the skins from 0, so tier 1 takes the first skin; a tier without a
    // skin throws.
    window.SetDetails(details.sphereTier, EconomyConfig::sphereProgressionSkins.at(details.sphereTier - 1));
    window.SetListeners({this, &MediatorMap::OnGetSphere});
    Report(BuyLevelAction::LevelLocked);
}

void MediatorMap::ShowOffer(const LevelDetails& details) {
    BuyLevelWindow& window = *shared->menuUI->buyLevelWindow;
    window.Show(false);
    window.SetDetails(selectedLevelID, details.price);
    window.SetListeners({this, &MediatorMap::OnBuy}, {this, &MediatorMap::OnBuyWindowClosed});
    Report(BuyLevelAction::Confirm);
}

// Callers have already found fewer coins than the price, which keeps the missing amount above 0.
void MediatorMap::ShowShortage(const LevelDetails& details) {
    MediatorNotEnoughCoins::Create(*shared, NotEnoughCoinsSource::BuyLevel,
                                   details.price - shared->economy->GetCoins(),
                                   {this, &MediatorMap::OnNotEnoughCoinsContinue}, StartLevel);
    Report(BuyLevelAction::NotEnoughCoins);
}

void MediatorMap::OnBuy() {
    shared->menuUI->buyLevelWindow->Hide(false);
    // Read while the level is still for sale, because the shortage and the report both need its
    // price.
    const LevelDetails details = shared->economy->GetLevelDetails(selectedLevelID);
    if (!shared->economy->BuyLevel(selectedLevelID)) {
        // The coins are compared again, as a refusal alone doesn't tell the reason. Any other
        // refusal ends here without a window.
        if (shared->economy->GetCoins() < details.price) ShowShortage(details);
        return;
    }
    const IEconomy& economy = *shared->economy;
    if (shared->analyticsController)
        shared->analyticsController->UpdateUserStats(economy.GetHighestUnlockedLevelID(),
                                                     economy.GetUnlockedLevelsCount(),
                                                     economy.GetTotalNumberOfStars());
    // Before the level is selected anew, which would make its order that of an owned one.
    Report(BuyLevelAction::BuyButton, details.price);
    Funnel::LogLevelEventWithNewer(selectedLevelID, "buy_success");

    // The button gets its new state before the unlocking is shown on it.
    FillLevel(selectedLevelID);
    mapScreen->map->ShowUnlockLevel(selectedLevelID, 0.0f);
    // Now that the level is owned, this second selection leads to its details.
    OnLevelSelected(selectedLevelID);
}

void MediatorMap::OnBuyWindowClosed() {
    AdBreaks::TryShowInterstitial(*shared->economy, InterstitialAdPlacement::FinishLevel);
}

void MediatorMap::OnGetSphere() {
    Report(BuyLevelAction::GetSphereButton);
    shared->menuUI->levelLockedlWindow->Hide(false);
    MediatorSphereSelect::Create(*shared, StartLevel,
                                 shared->economy->GetLevelDetails(selectedLevelID).sphereTier - 1);
}

void MediatorMap::Report(BuyLevelAction action, int coinsSpent) const {
    if (!shared->analyticsController) return;
    const IEconomy& economy = *shared->economy;
    // Adding back what was spent reports the balance before the purchase: 700 coins left after
    // paying 300 are logged as 1000.
    shared->analyticsController->LogBuyLevel(selectedLevelID, economy.GetCoins() + coinsSpent,
                                             economy.GetHighestUserSphereTier(), action,
                                             selectedLevelBuyOrder);
}

}  // namespace Brimo
