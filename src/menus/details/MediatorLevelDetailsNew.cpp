/*
 * Runs the menu screens between picking a level and starting it, showing one window at a time.
 * Each Show method opens its window and gives it listeners that lead to the next step or back, so
 * the windows know nothing of each other. The flow ends in one of three ways: a sphere is chosen
 * and the level starts, a race is watched, or the player leaves. Only leaving clears the choice to
 * use an item, since a started level still has to find it.
 */
#include "menus/details/MediatorLevelDetailsNew.h"

#include "foundation/TamselUtilsTools.h"
#include "foundation/session/SessionManager.h"
#include "foundation/text/I18NStaticString.h"
#include "menus/AdBreaks.h"
#include "menus/Funnel.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/details/LevelDetailsWindowNew.h"
#include "menus/leaderboard/LeaderboardList.h"
#include "menus/leaderboard/LeaderboardUI.h"
#include "menus/leaderboard/LeaderboardWindow.h"
#include "menus/leaderboard/MediatorLederboard.h"
#include "menus/skip/StartNextPointWindow.h"
#include "menus/spheres/SelectCurrentSphereWindow.h"
#include "menus/spheres/SpheresMediatorsHelper.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

using Flow = MediatorLevelDetailsNew;

Ref<Flow> MediatorLevelDetailsNew::Create(SharedData& shared, int levelID, bool showInstant,
                                          Callback<int> StartLevel,
                                          Callback<const BackendRace&> StartWatchRace) {
    Flow& flow =
        shared.mediatorManager->Add<Flow>(shared, levelID, std::move(StartLevel), std::move(StartWatchRace));
    // The constructor only stores its arguments; the first window opens here, once the manager
    // holds the mediator.
    flow.Init(showInstant);
    return flow;
}

void MediatorLevelDetailsNew::Init(bool showInstant) {
    SessionManager::SetSessionStatus(GameSessionStatus::LevelInfo);
    const MenuUI& menu = *shared->menuUI;
    // Both windows end the flow when closed, but closing the leaderboard only leads back to the
    // details.
    menu.levelDetailsWindowNew->OnWindowClose.Add(this, &Flow::OnClose);
    menu.selectCurrentSphereWindow->OnWindowClose.Add(this, &Flow::OnClose);
    if (menu.leaderboardWindow) {
        menu.leaderboardWindow->OnWindowClose.Add(this, &Flow::OnLeaderboardBack);

        const Ref<LeaderboardUI> panel = menu.leaderboardWindow->leaderboardUI;
        // The finish flow turns this off on the same list, so it has to be turned on each time
        // this flow begins.
        panel->leaderboardList->enableWatch = true;
        // One mediator serves two places: the full list in the leaderboard window and the player's
        // percent on the details page. It therefore has to exist before either is shown.
        mediatorLederboard = MediatorLederboard::Create(
            *shared, levelID, panel, menu.levelDetailsWindowNew->leaderboardPercent,
            LeaderboardSource::LevelInfo, {this, &Flow::OnWatch}, showInstant);
    }
    showInstant ? ShowLeaderboard() : ShowDetails(false);
}

void MediatorLevelDetailsNew::OnDestroyMediator() {
    // There is none if the menu has no leaderboard window.
    if (mediatorLederboard) mediatorLederboard->DestroyMediator();
    SessionManager::SetSessionStatus(GameSessionStatus::Map);
}

void MediatorLevelDetailsNew::ShowDetails(bool instant) {
    // A suggestion still waiting belongs to the sphere window, which the player has left by coming
    // here.
    suggestion.Kill();
    LevelDetailsWindowNew& window = *shared->menuUI->levelDetailsWindowNew;
    window.Show(instant);
    // Read afresh on each visit. SetDetails also resets the item switch, so a player who returns
    // from the spheres finds it off.
    window.SetDetails(shared->economy->GetLevelDetails(levelID));
    window.SetListeners({this, &Flow::OnDetailsPlay}, {this, &Flow::OnDetailsLeaderboard},
                        {this, &Flow::OnUpdateItemCount}, {this, &Flow::OnOfferItem});
}

void MediatorLevelDetailsNew::OnDetailsPlay(int) {
    shared->menuUI->levelDetailsWindowNew->Hide(true);
    // The sphere window is reached from two places, so each passes its own way back. This one
    // needs a lambda, because ShowDetails takes an argument.
    ShowSpheres({this, [this] { ShowDetails(true); }});
}

void MediatorLevelDetailsNew::OnDetailsLeaderboard(int) {
    shared->menuUI->levelDetailsWindowNew->Hide(true);
    ShowLeaderboard();
}

void MediatorLevelDetailsNew::OnUpdateItemCount() {
    shared->UI->nextSpawnCoinDisplay->SetValue(TamselUtilsTools::GetNextSpawnCoinsNum());
}

void MediatorLevelDetailsNew::OnOfferItem() {
    const MenuUI& menu = *shared->menuUI;
    // The window gets the means to renew the item count and to change the switch's look on the
    // details page, which stays open behind it.
    menu.startNextPointWindow->SetListener(
        {this, &Flow::OnUpdateItemCount},
        {menu.levelDetailsWindowNew, &LevelDetailsWindowNew::SetUseItemButtonState});
    menu.startNextPointWindow->Show(false);
    Funnel::LogAdOffer("save_outside", "impression");
}

void MediatorLevelDetailsNew::ShowLeaderboard() {
    suggestion.Kill();
    LeaderboardWindow& window = *shared->menuUI->leaderboardWindow;
    window.Show(true);
    window.SetDetails(*shared->economy->GetLevelSettings(levelID),
                      LeaderboardWindow::ShowSource::LevelDetails);
    window.SetListeners({this, &Flow::OnLeaderboardBack}, {this, &Flow::OnLeaderboardPlay});
}

void MediatorLevelDetailsNew::OnLeaderboardPlay() {
    shared->menuUI->leaderboardWindow->Hide(true);
    // Going back from the spheres leads to the leaderboard here, not to the details.
    ShowSpheres({this, &Flow::ShowLeaderboard});
}

void MediatorLevelDetailsNew::OnLeaderboardBack() {
    shared->menuUI->leaderboardWindow->Hide(true);
    ShowDetails(true);
}

void MediatorLevelDetailsNew::OnWatch(const BackendRace& race) {
    // The callback is a member, so it is called before the flow is torn down.
    StartWatchRace(race);
    DestroyMediator();
}

void MediatorLevelDetailsNew::ShowSpheres(Callback<> onBack) {
    IEconomy& economy = *shared->economy;
    SelectCurrentSphereWindow& window = *shared->menuUI->selectCurrentSphereWindow;
    window.Show(true);
    window.SetListeners({this, &Flow::OnBuySphere}, {this, &Flow::OnSpherePlay}, std::move(onBack), nullptr,
                        levelID);
    window.SetWindowTitle(I18NStaticString::SelectSphere());
    window.SetDetails(economy.GetUserSpheresAvailability(), economy.GetSelectedSphereIndex());
    // The hint comes only if the player lingers. The unscaled clock keeps it coming even when game
    // time is stopped. The index is kept so that OnBuySphere can tell whether the hint was
    // followed.
    suggestion = Tween::DelayedCall(
        this, TweenClock::Unscaled, SpheresMediatorsHelper::suggestionDelay,
        [this] { suggestedBuySphereIndex = SpheresMediatorsHelper::SuggestSphere(*shared); });
}

void MediatorLevelDetailsNew::OnSpherePlay(int sphereIndex) {
    // If the economy does not accept the sphere, the window stays open and nothing starts.
    if (!shared->economy->SetSelectedSphereIndex(sphereIndex)) return;
    // This path goes round OnAbandoned, so canGo2NextFirstFlag reaches the level as the player
    // left it.
    StartLevel(levelID);
    DestroyMediator();
}

void MediatorLevelDetailsNew::OnBuySphere(int sphereIndex) {
    // Buying the suggested sphere is recorded as PlayHint, any other as Play. Before the first
    // suggestion the index is -1, which matches no real sphere.
    const auto source =
        sphereIndex == suggestedBuySphereIndex ? BuySphereSource::PlayHint : BuySphereSource::Play;
    SpheresMediatorsHelper::OnBuySphere(*shared, sphereIndex, {this, &Flow::OnNotEnoughCoinsContinue}, source,
                                        SpheresMediatorsHelper::GetBuyOrder(*shared, sphereIndex),
                                        StartLevel);
}

void MediatorLevelDetailsNew::OnNotEnoughCoinsContinue() {
    // The window is hidden directly and the flow ends without the interstitial step that OnClose
    // goes through.
    shared->menuUI->selectCurrentSphereWindow->Hide(false);
    OnAbandoned();
}

void MediatorLevelDetailsNew::OnClose() {
    // The flow stays alive until the ad step calls back, and only then is it taken down.
    AdBreaks::ContinueAfterInterstitial(*shared->economy, this, {this, &Flow::OnAbandoned});
}

void MediatorLevelDetailsNew::OnAbandoned() {
    // Or a level that is started some other way would spend the item unasked.
    TamselUtilsTools::canGo2NextFirstFlag = false;
    DestroyMediator();
}

}  // namespace Brimo
