/*
 * Puts a slanted image on an object and gives it a fixed background colour and an opacity chosen
 * by the overlay type.
 */
#pragma once

#include "foundation/util/ColorUtils.h"
#include "ui/angled/UIAngledImage.h"
#include "ui/builders/UXItem.h"

namespace Brimo {

/// Builds a slanted panel that dims what is behind it.
class UXOverlay : public UXItem {
public:
    enum class OverlayType { dark, light };

    OverlayType overlayType = OverlayType::light;
    Ref<UIAngledImage> angledImage;

    void Construct() override {
        autoCreateTargetItem = false;
        angledImage = GetOrAddComponent_<UIAngledImage>(*this);
        NameIfUnnamed("Overlay");
        UXItem::Construct();
    }

private:
    void ApplySettings() override {
        // An undefined value leaves the image untouched; the choice below would otherwise treat it
        // as light.
        if (!IsEnumDefined(overlayType)) return;
        angledImage->backgroundColor = Color::Hex(0x181B26);
        angledImage->color =
            ColorUtils::SetAlpha(angledImage->color, overlayType == OverlayType::dark ? 220 : 170);
        // Refreshed by hand, as this builder does not have a `UIItem` added for `UXItem::Refresh`
        // to lay out.
        angledImage->Refresh();
    }
};

}  // namespace Brimo
