#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// An amount beside a coin: a price has the coin first, a reward has it last.
class UICoins : public UIItem {
public:
    enum class Style { PriceCoinsAvailable, PriceCoinsUnavailable, Reward };
    enum class Alignment { Left, Center, Right };

    static constexpr float coinToLabelHeightRatio = 1.25f;
    static constexpr float spacingToLabelHeightRatio = 0.25f;

    Ref<Image> icon;
    Ref<Text> label;
    Style style = Style::PriceCoinsAvailable;
    Alignment alignment = Alignment::Left;

    /// Neither of these two lays the pair out again; `Refresh` does.
    void SetValue(std::string value, bool animated);
    void SetStyle(Style newStyle, Alignment newAlignment);
    void Refresh() override;

private:
    Tween tweenScale;
};

/// Makes a label jump to `scale` and settle back.
Tween PulseLabel(Text& label, float scale);

}  // namespace Brimo
