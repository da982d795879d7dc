/*
 * Runs a sphere screen where the player upgrades one sphere and picks its skin. Init notes the
 * current skin and opens the window, OnSkinSelected and OnUpgrade pass choices to the economy and
 * refresh the views, and OnWindowClose ends the flow. currentSkinIndex tracks the view on display,
 * which lets ShowSkin leave out a needless redraw.
 */
#include "menus/spheres/old/MediatorSphereSelect_old.h"

#include "economy/IEconomy.h"
#include "menus/MenuUI.h"
#include "menus/UI.h"
#include "menus/spheres/SpheresMediatorsHelper.h"
#include "menus/spheres/old/SphereSelectWindow.h"
#include "ui/mediators/MediatorManager.h"
#include "ui/transitions/UIShowHideTransition.h"
#include "ui/widgets/PlayerSphereDisplay.h"

namespace Brimo {

using Flow = MediatorSphereSelect_old;

Ref<Flow> MediatorSphereSelect_old::Create(SharedData& shared, UpgradeSource_obsolete showSource) {
    Flow& flow = shared.mediatorManager->Add<Flow>(shared);
    flow.Init(showSource);
    return flow;
}

void MediatorSphereSelect_old::Init(UpgradeSource_obsolete showSource) {
    using namespace EconomyConfig;
    const DuravOdadidData sphere = shared->economy->GetCurrentUserSphere();
    currentSkinIndex = sphere.skinIndex;
    // OnDestroyMediator turns the shadow off again.
    shared->UI->sphereRenderShadow->SetActive(true);

    SphereSelectWindow& window = *shared->menuUI->sphereSelectWindow;
    window.OnWindowClose.Add(this, &Flow::OnWindowClose);
    // Set before Show so that it applies to this opening, and written in both cases so that an
    // earlier 0.5 does not linger.
    window.GetComponent<UIShowHideTransition>()->showDelay =
        showSource == UpgradeSource_obsolete::Auto ? 0.5f : 0.0f;
    window.Show(false);
    window.SetListeners({this, &Flow::OnSkinSelected}, {this, &Flow::OnUpgrade}, nullptr);
    window.SetDetails(sphere.tier, sphere.skinIndex, shared->economy->GetHighestUnlockedLevelID(),
                      sphereProgressionSkins, sphereProgressionTopSpeed, sphereProgressionHandling,
                      duravOdadidsUnlockLevels_obsolete);
}

void MediatorSphereSelect_old::OnDestroyMediator() {
    shared->UI->sphereRenderShadow->SetActive(false);
}

void MediatorSphereSelect_old::ShowSkin(int skinIndex) {
    // exchange stores the new index and returns the old one: going from 1 to 2 it returns 1 and
    // the view changes, while 2 to 2 does nothing.
    if (std::exchange(currentSkinIndex, skinIndex) != skinIndex)
        SpheresMediatorsHelper::ShowSphereView(*shared, skinIndex);
}

void MediatorSphereSelect_old::OnSkinSelected(int skinIndex) {
    if (skinIndex == currentSkinIndex) return;
    IEconomy& economy = *shared->economy;
    // Spares the economy a write when it already holds this skin.
    if (skinIndex != economy.GetCurrentUserSphere().skinIndex)
        economy.SetUserSphereCurrentSkin_obsolete(skinIndex);
    ShowSkin(skinIndex);
}

void MediatorSphereSelect_old::OnUpgrade() {
    IEconomy& economy = *shared->economy;
    // When the economy refuses, neither the window nor the menu changes.
    if (!economy.UpgradeUserSphere_obsolete()) return;
    // Read after the upgrade, so this is the new tier.
    const int tier = economy.GetCurrentUserSphere().tier;
    shared->menuUI->sphereSelectWindow->SetTierDetails(tier, economy.GetHighestUnlockedLevelID(), true);
    shared->UI->playerSphereDisplay->SetTier(tier);
    shared->UI->playerSphereDisplay->ShowExclamation(economy.GetUserSphereAvailableUpgrades_obsolete() > 0);
}

void MediatorSphereSelect_old::OnWindowClose() {
    ShowSkin(shared->economy->GetSelectedSphereIndex());
    DestroyMediator();
}

}  // namespace Brimo
