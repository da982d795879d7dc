#pragma once

#include "ui/builders/UXItem.h"
#include "ui/currency/ResizablePrice.h"
#include "ui/items/UIButtonAngled.h"

namespace Brimo {

/// Builds a price tag on the top right corner of the angled button that is its parent. The tag takes the
/// button's sizes in one refresh, and is laid out with them in the next.
class UXPriceOnButton : public UXItem {
public:
    ResizablePrice::IconType iconType = ResizablePrice::IconType::COIN;
    int price = 88;
    // By the button's vertical size.
    std::array<float, 3> fontSizes{26.0f, 28.0f, 38.0f};
    std::array<float, 3> leftPaddings{26.0f, 32.0f, 42.0f};
    std::array<float, 3> rightPaddings{22.0f, 21.0f, 29.0f};
    Ref<UIButtonAngled> parentButton;
    Ref<ResizablePrice> resizablePrice;

    void Construct() override;
    void Clean() override;

private:
    void ApplySettings() override;
};

}  // namespace Brimo
