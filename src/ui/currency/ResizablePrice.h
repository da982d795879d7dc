#pragma once

#include "engine/canvas/Text.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// A price and the icon of its currency, on a tag that fits the digits.
class ResizablePrice : public UIItem {
public:
    enum class IconType { NONE, COIN, DIAMOND, ENERGY, TICKET };

    Ref<Text> textField;
    IconType iconType = IconType::NONE;
    float leftPadding = 0.0f;
    float rightPadding = 0.0f;
    float height = 10.0f;
    int price = 0;

    /// Also lays the tag out.
    void SetPrice(int newPrice);
    void SetFontSize(float fontSize) { textField->fontSize = fontSize; }
    void SetColor(Color color) { textField->color = color; }
    void SetColorFromAvailableCurrency(int available);
    std::string GetIconTag() const;
};

}  // namespace Brimo
