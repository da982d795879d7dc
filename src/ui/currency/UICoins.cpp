/*
 * Lays out a coin and an amount as one group, sized from the label's preferred text size. Setters
 * store the text, style and alignment, and `Refresh` turns them into positions and colours. The
 * label and the icon's sprite must be set before that.
 */
#include "ui/currency/UICoins.h"

namespace Brimo {

Tween PulseLabel(Text& label, float scale) {
    Transform& transform = label.GetTransform();
    const auto setScale = [&transform](float value) { transform.SetLocalScale(Vec3(value)); };
    // Starts at the enlarged scale and eases down to 1 in a quarter of a second, so the jump
    // itself is immediate.
    return Tween::FromTo(transform, TweenClock::Unscaled, scale, 1.0f, 0.25f, setScale)
        .SetEase(Ease::OutCubic);
}

void UICoins::SetValue(std::string value, bool animated) {
    label->text = std::move(value);
    tweenScale.Kill();
    // A pulse killed halfway would leave the label enlarged.
    label->GetTransform().SetLocalScale(Vec3(1.0f));
    if (animated) tweenScale = PulseLabel(*label, 1.4f);
}

void UICoins::SetStyle(Style newStyle, Alignment newAlignment) {
    style = newStyle;
    alignment = newAlignment;
}

void UICoins::Refresh() {
    const bool isReward = style == Style::Reward;
    const Vec2 text = label->PreferredSize();
    const float height = coinToLabelHeightRatio * text.y;
    const float iconWidth = height * icon->sprite->rect.width / icon->sprite->rect.height;
    const float total = iconWidth + spacingToLabelHeightRatio * text.y + text.x;

    // Left, Center and Right become 0, 0.5 and 1. For a text of 40 by 20 and a square coin, the
    // coin is 25 wide, the gap 5 and the total 70; centred, the group starts at -35, with the coin
    // at -22.5 and the label at 15.
    const float anchorX = static_cast<float>(alignment) / 2.0f;
    const float left = -anchorX * total;
    const auto place = [&](const Graphic& part, float width, bool isFirst) {
        const float center = isFirst ? left + width / 2.0f : left + total - width / 2.0f;
        part.GetRectTransform()
            .Place({anchorX, 0.5f}, {center, 0.0f}, {width, height})
            .SetPivot(Anchor::center);
    };
    place(*icon, iconWidth, !isReward);
    place(*label, text.x, isReward);

    // Mirrors the coin for prices. The centred pivot makes it flip in place.
    icon->GetTransform().SetLocalScale({isReward ? 1.0f : -1.0f, 1.0f, 1.0f});
    label->color = Color::Hex(style == Style::PriceCoinsUnavailable ? 0xf40101 : 0xffc600);
    const bool endsRight = alignment == Alignment::Right || (alignment == Alignment::Left && isReward);
    label->alignment = endsRight ? TextAlignment::Right : TextAlignment::Left;
}

}  // namespace Brimo
