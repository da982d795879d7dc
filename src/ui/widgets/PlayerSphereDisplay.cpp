/*
 * Passes the button's click on to one replaceable listener and reports it as a public event, a
 * debug line and an analytics event.
 */
#include "ui/widgets/PlayerSphereDisplay.h"

#include "foundation/TamselUtilsTools.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "ui/UIPublicEvents.h"

namespace Brimo {

void PlayerSphereDisplay::Init() {
    UIItem::Init();
    button->OnClick.Add(this, &PlayerSphereDisplay::OnButton);
}

void PlayerSphereDisplay::ShowExclamation(bool state) {
    exclamation->SetVisible(state, false);
    exclamation->StartHightlight();
}

void PlayerSphereDisplay::OnButton() {
    UIPublicEvents::FireOnUIButtonClicked();
    // Without a listener the click still fires the public event, but it does not reach analytics.
    if (!OnSelect) return;
    OnSelect();
    TamselUtilsTools::MyDebug("The sphere button was clicked");
    KelvorAnalyticsManager::Instance()->LogEvent(KelvorLogType::Firebase, "spheres_click");
}

}  // namespace Brimo
