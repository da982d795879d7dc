/*
 * Shows the sphere tiers as cards on a carousel and passes the player's choices to the flow that
 * set the listeners. Init builds the cards once; a flow then calls Show, SetListeners and
 * SetDetails, and may follow with DoHighlight or DoUnlock. A card's place in carouselItems, its
 * index in the carousel and its slot in spheresAvailability are the same number, so GetIndex
 * serves for all three. Showing and hiding also switch the session status.
 */
#include "menus/spheres/SelectCurrentSphereWindow.h"

#include "economy/EconomySettings.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "menus/Funnel.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "ui/items/UIButtonAngled.h"
#include "ui/items/UIButtonDecoration.h"
#include "ui/widgets/PageDotsDisplay.h"

namespace Brimo {

void SelectCurrentSphereWindow::Init() {
    UIWindowScreen::Init();
    // Cards are made in index order, which SetItems then fixes as their carousel indices.
    for (int i = 0; i < EconomyConfig::sphereTiersCount; ++i) {
        SelectCurrentSphereCarouselItem& item = CreateCarouselItem();
        // With a mouse, a click on a card at the side is the natural way to reach it.
        item.GetComponent<Button>()->OnClick.Add(this, [this, i] { GoToIndex(i, false); });
        carouselItems.push_back(item);
    }
    carousel->SetItems({carouselItems.begin(), carouselItems.end()});
    carousel->OnIndexSet = {pageDots, &PageDotsDisplay::SetPageIndex};
    buttonNext->AddListener({this, &SelectCurrentSphereWindow::OnButtonNext});
    buttonBack->AddListener({this, &SelectCurrentSphereWindow::OnButtonBack});
    OnWindowClose.Add(this, &SelectCurrentSphereWindow::OnCloseWindow);
}

SelectCurrentSphereCarouselItem& SelectCurrentSphereWindow::CreateCarouselItem() {
    return *ResourceHandler::LoadSelectCurrentSphereCarouselItem();
}

void SelectCurrentSphereWindow::Show(bool instant) {
    UIWindowScreen::Show(instant);
    SessionManager::SetSessionStatus(GameSessionStatus::SelectSphere);
}

// A Loading status is left alone, as Map would otherwise replace it too early.
void SelectCurrentSphereWindow::Hide(bool instant) {
    UIWindowScreen::Hide(instant);
    // It is also hidden once while the game loads.
    if (SessionManager::CurrentSessionStatus() != GameSessionStatus::Loading)
        SessionManager::SetSessionStatus(GameSessionStatus::Map);
}

void SelectCurrentSphereWindow::SetListeners(Callback<int> onBuy, Callback<int> onNext, Callback<> onBack,
                                             Callback<int> onClose, int levelID) {
    // All four are replaced together, so no listener of a previous flow stays behind.
    OnBuy = std::move(onBuy);
    OnNext = std::move(onNext);
    OnBack = std::move(onBack);
    OnClose = std::move(onClose);
    currLevelId = levelID;
    buttonNext->GetGameObject().SetActive(static_cast<bool>(OnNext));
    buttonNextDecoration->GetGameObject().SetActive(static_cast<bool>(OnNext));
    buttonBack->GetGameObject().SetActive(static_cast<bool>(OnBack));
    buttonBackDecoration->GetGameObject().SetActive(static_cast<bool>(OnBack));
}

void SelectCurrentSphereWindow::SetDetails(const IEconomy::SpheresAvailability& availability,
                                           int selectedIndex) {
    using namespace EconomyConfig;
    using States = SelectCurrentSphereCarouselItem::States;
    // This is the window's own record. A purchase made while it is open has to come in through
    // DoUnlock for OnButtonNext to see it.
    spheresAvailability = availability;
    for (int i = 0; i < sphereTiersCount; ++i) {
        SelectCurrentSphereCarouselItem& item = *carouselItems[i];
        item.SetState(availability[i] ? States::available : States::locked);
        // The price is looked up by tier, hence i + 1, while the other tables go by index. A model
        // without a sprite makes at() throw.
        item.SetDetails(spritesDuravOdadidModels.at(static_cast<std::size_t>(sphereProgressionSkins[i])), i,
                        sphereProgressionTopSpeed[i], sphereProgressionHandling[i],
                        EconomySettings::GetSphereCost(i + 1));
        item.SetListeners({this, &SelectCurrentSphereWindow::OnSphereBuy});
    }
    if (selectedIndex >= 0) GoToIndex(selectedIndex, true);
    Refresh();
}

void SelectCurrentSphereWindow::DoHighlight(int index) {
    GoToIndex(index, false);
    carouselItems[index]->StarHighlight();
}

void SelectCurrentSphereWindow::DoUnlock(int index, float delay) {
    const std::string tier = std::to_string(index + 1);
    // The stored flag keeps the event to the first unlock of a tier; index 2 uses the key "ball3".
    if (UserPrefs::GetInt("ball" + tier) == 0) {
        KelvorAnalyticsManager::Instance()->LogEventByKelvor("User_Processes", "ball", tier);
        UserPrefs::SetInt("ball" + tier, 1);
    }
    spheresAvailability.at(index) = true;
    carouselItems[index]->ShowUnlockAnimation(delay);
}

void SelectCurrentSphereWindow::OnButtonNext() {
    if (spheresAvailability[carousel->GetIndex()]) {
        OnNext(carousel->GetIndex());
        Hide(false);
    } else {
        // Glides to the highest sphere owned instead of starting: with only 0 and 1 owned, best
        // runs 4, 3, 2, 1. It stops at 0 without checking that one.
        int best = EconomyConfig::sphereTiersCount - 1;
        while (best > 0 && !spheresAvailability[best]) --best;
        GoToIndex(best, false);
    }
    Funnel::LogLevelEventWithNewer(currLevelId, "play2_click");
    Funnel::LogLevelSteps(currLevelId, {"enter"});
}

void SelectCurrentSphereWindow::OnButtonBack() {
    // Hide can set the session status to Map, so it comes first and a status set by the listener
    // stands.
    Hide(true);
    OnBack();
}

}  // namespace Brimo
