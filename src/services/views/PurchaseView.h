#pragma once

#include "services/views/KelvorView.h"

namespace Brimo {

/// Offers the publisher's own remove-ads product, through the scene's `KelvorPurchase`.
class PurchaseView : public KelvorView<PurchaseView> {
public:
    static void Show() { Open(); }

    void RemoveAdsClick();
};

}  // namespace Brimo
