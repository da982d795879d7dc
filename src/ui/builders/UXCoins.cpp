/*
 * Builds a coin icon and a label as children, wires them into a `UICoins` and passes it the
 * settings. The label must be wired before the settings are applied, as `SetValue` writes to it.
 */
#include "ui/builders/UXCoins.h"

#include "engine/assets/Resources.h"

namespace Brimo {

void UXCoins::Construct() {
    NameIfUnnamed("Coins");
    uiCoins = GetOrAddComponent_<UICoins>(*this);
    uiCoins->icon = FindOrCreateImage("Icon");
    uiCoins->icon->preserveAspect = true;
    // A sprite chosen earlier is kept. `UICoins::Refresh` reads the sprite's proportions, so the
    // icon needs one.
    if (!uiCoins->icon->sprite) uiCoins->icon->sprite = Resources::Load<Sprite>("Sprites/icons/coin");
    uiCoins->label = FindOrCreateLabel("Label", "Fonts/Bitstream");
    uiCoins->label->fontSize = 26.0f;
    uiCoins->label->bold = true;
    ApplySettings();
    UXItem::Construct();
}

void UXCoins::ApplySettings() {
    uiCoins->SetValue(value, false);
    uiCoins->SetStyle(style, alignment);
}

}  // namespace Brimo
