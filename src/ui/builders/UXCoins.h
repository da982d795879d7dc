/*
 * Declares a builder that hands a style, an alignment and an amount to a `UICoins`; the amount is
 * text, so it is shown as written.
 */
#pragma once

#include "ui/builders/UXItem.h"
#include "ui/currency/UICoins.h"

namespace Brimo {

class UXCoins : public UXItem {
public:
    UICoins::Style style = UICoins::Style::PriceCoinsAvailable;
    std::string value = "888";
    UICoins::Alignment alignment = UICoins::Alignment::Left;
    Ref<UICoins> uiCoins;

    void Construct() override;
    void Clean() override { StripWithChildren(); }

private:
    void ApplySettings() override;
};

}  // namespace Brimo
