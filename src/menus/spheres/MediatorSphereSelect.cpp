/*
 * Runs the sphere window as a shop, from opening to close. Create registers the flow and Init
 * fills the window; purchases go to SpheresMediatorsHelper, and a close leads through an ad break
 * to DealClose, which settles the selection and ends the flow. A flow opened with a negative
 * selectedIndex also suggests a purchase shortly afterwards, and keeps its index so that buying
 * that sphere is reported as prompted by the hint.
 */
#include "menus/spheres/MediatorSphereSelect.h"

#include "foundation/text/I18NStaticString.h"
#include "menus/AdBreaks.h"
#include "menus/MenuUI.h"
#include "menus/spheres/SelectCurrentSphereWindow.h"
#include "menus/spheres/SpheresMediatorsHelper.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

Ref<MediatorSphereSelect> MediatorSphereSelect::Create(SharedData& shared, Callback<int> StartLevel,
                                                       int selectedIndex) {
    auto& flow =
        shared.mediatorManager->Add<MediatorSphereSelect>(shared, std::move(StartLevel), selectedIndex);
    flow.Init();
    return flow;
}

void MediatorSphereSelect::Init() {
    IEconomy& economy = *shared->economy;
    if (selectedIndex < 0) {
        // The delay lets SetDetails below run first, since it would stop a highlight that had
        // already begun.
        Tween::DelayedCall(this, TweenClock::Unscaled, SpheresMediatorsHelper::suggestionDelay,
                           [this] { TryHighlight(); });
    }
    SelectCurrentSphereWindow& window = *shared->menuUI->selectCurrentSphereWindow;
    window.Show(true);
    // With no next and no back listener the window hides both buttons. StartLevel is handed on
    // only with a purchase.
    window.SetListeners({this, &MediatorSphereSelect::OnBuySphere}, nullptr, nullptr,
                        {this, &MediatorSphereSelect::OnWindowClose}, economy.GetSessionLevelID());
    window.SetWindowTitle(I18NStaticString::SpheresTitle());
    window.SetDetails(economy.GetUserSpheresAvailability(),
                      selectedIndex < 0 ? economy.GetSelectedSphereIndex() : selectedIndex);
}

void MediatorSphereSelect::TryHighlight() {
    suggestedBuySphereIndex = SpheresMediatorsHelper::SuggestSphere(*shared);
}

void MediatorSphereSelect::OnBuySphere(int index) {
    // The initial -1 matches no card, so without a suggestion the source is Shop.
    const BuySphereSource source =
        index == suggestedBuySphereIndex ? BuySphereSource::ShopHint : BuySphereSource::Shop;
    SpheresMediatorsHelper::OnBuySphere(*shared, index,
                                        {this, &MediatorSphereSelect::OnNotEnoughCoinsContinue}, source,
                                        SpheresMediatorsHelper::GetBuyOrder(*shared, index), StartLevel);
}

void MediatorSphereSelect::OnWindowClose(int) {
    AdBreaks::ContinueAfterInterstitial(*shared->economy, this, {this, &MediatorSphereSelect::DealClose});
}

void MediatorSphereSelect::DealClose() {
    IEconomy& economy = *shared->economy;
    // The menu's display is redrawn only when the selection differs and the economy accepts the
    // new one.
    if (economy.GetSelectedSphereIndex() != selectedIndex && economy.SetSelectedSphereIndex(selectedIndex)) {
        SpheresMediatorsHelper::UpdatePlayerSphereDisplay(*shared);
    }
    DestroyMediator();
}

void MediatorSphereSelect::OnNotEnoughCoinsContinue() {
    shared->menuUI->selectCurrentSphereWindow->Hide(false);
    DestroyMediator();
}

}  // namespace Brimo
