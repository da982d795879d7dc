/*
 * Writes a price followed by an inline icon tag, and fits the rectangle to the digits plus
 * padding. Paddings and height are read during `SetPrice`, so changes to them show after the next
 * call.
 */
#include "ui/currency/ResizablePrice.h"

#include "ui/UIConfig.h"

namespace Brimo {

void ResizablePrice::SetPrice(int newPrice) {
    price = newPrice;
    const std::string digits = std::to_string(price);
    textField->text = digits + GetIconTag();
    textField->alignment = TextAlignment::Left;
    // The icon is left out of the measure and so falls into the right padding. Digits 30 wide with
    // paddings of 26 and 22 give a tag of 78.
    const Vec2 size = textField->Measure(digits);
    textField->GetRectTransform().Place(Anchor::left, {leftPadding, 0.0f}, size);
    rectTransform().SetSize({size.x + leftPadding + rightPadding, height});
}

void ResizablePrice::SetColorFromAvailableCurrency(int available) {
    SetColor(available < price ? UIConfig::PriceColors::notEnoughCurency
                               : UIConfig::PriceColors::enoughCurency);
}

std::string ResizablePrice::GetIconTag() const {
    // Indexed by the enum's value, so the order must match `IconType`; the empty entry holds the
    // place of `NONE`.
    constexpr std::array names{"", "coin_price", "diamond_price", "energy_price", "ticket_price"};
    if (iconType == IconType::NONE) return "";
    return fmt::format(R"(<sprite="icons" name="{0}">)", names.at(static_cast<std::size_t>(iconType)));
}

}  // namespace Brimo
