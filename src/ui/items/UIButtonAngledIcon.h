/*
 * An angled button that carries only an icon. Refresh assigns the sprite before the layout, which
 * reads its proportions, and calls the base last, so that the hotspot is measured from the fitted
 * width.
 */
#pragma once

#include "ui/items/UIButtonAngled.h"

namespace Brimo {

class UIButtonAngledIcon : public UIButtonAngled {
public:
    bool autoSizeHorizontally = true;
    Ref<Image> imageIcon;
    std::shared_ptr<Sprite> icon;
    float iconVSizeRatio = 0.7f;  ///< The icon's height, in button heights.

    void SetIcon(std::shared_ptr<Sprite> sprite) { imageIcon->sprite = icon = std::move(sprite); }

    void Refresh() override {
        SetIcon(icon);
        LayOutIcon(*imageIcon, iconVSizeRatio);
        if (autoSizeHorizontally) FitWidthTo(imageIcon->GetRectTransform().Width());
        UIButtonAngled::Refresh();
    }

private:
    void RefreshStyle() override {
        imageIcon->color = ContentColor();
        UIButtonAngled::RefreshStyle();
    }
};

}  // namespace Brimo
