/*
 * Takes the player's click to the scene's `KelvorPurchase`, with the loading view up until an
 * outcome is known.
 */
#include "services/views/PurchaseView.h"

#include "services/KelvorUtils.h"
#include "services/store/KelvorPurchase.h"
#include "services/views/LoadingView.h"

namespace Brimo {
namespace {

// Serves a purchase and a restore alike.
void OnAdsRemoved() {
    KelvorUtils::SetRemoveAdBought();
    LoadingView::Hide();
}

}  // namespace

void PurchaseView::RemoveAdsClick() {
    Close();
    LoadingView::Show();
    Log::Info("去广告按钮点击了");
    const auto purchase = ResourceHandler::ComponentOf<KelvorPurchase>(GameObject::Find("KelvorPurchase"));
    if (!purchase) {
        Log::Error("The scene has no KelvorPurchase to buy through");
        return LoadingView::Hide();
    }
    // Set before buying, since the store may answer inside `BuyRemoveAds`.
    purchase->setPurchaseCallback(OnAdsRemoved, LoadingView::Hide, OnAdsRemoved, LoadingView::Hide);
    // False means that no callback will come to hide the loading view.
    if (!purchase->BuyRemoveAds()) LoadingView::Hide();
}

}  // namespace Brimo
