/*
 * Asks whether to buy ad removal; a yes hides the window, logs the click and calls the listener,
 * which does the buying.
 */
#include "menus/shop/RemoveAdsWindow.h"

#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "foundation/text/Localization.h"
#include "menus/shop/StorePrice.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "ui/items/UIButton.h"

namespace Brimo {

void RemoveAdsWindow::Init() {
    UIWindowScreen::Init();
    buttonYes->AddListener({this, &RemoveAdsWindow::OnYesButton});
}

void RemoveAdsWindow::Show(bool instant) {
    // Filled at each showing, because the built-in price gives way to the store's once that is
    // ready.
    contentText->text =
        Strings::Fill(Localization::Translate("95"), {GetStorePriceText(IAPProductType::RemoveAds)});
    UIWindowScreen::Show(instant);
}

void RemoveAdsWindow::OnYesButton() {
    Hide(true);
    KelvorAnalyticsManager::Instance()->LogEventByKelvor("Buy", "RemoveADS", "click2");
    mRemoveAds();
}

}  // namespace Brimo
