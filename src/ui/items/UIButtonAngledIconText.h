#pragma once

#include "engine/canvas/Text.h"
#include "ui/items/UIButtonAngled.h"

namespace Brimo {

/// An icon and a label side by side, centred as a group.
class UIButtonAngledIconText : public UIButtonAngled {
public:
    Ref<Text> textField;
    Ref<Image> imageIcon;
    float iconVSizeRatio = 0.8f;  ///< The icon's height, in button heights.
    bool autoSizeHorizontally = true;
    std::shared_ptr<Sprite> icon;
    std::string text = "Text";

    void SetIcon(std::shared_ptr<Sprite> sprite) { imageIcon->sprite = icon = std::move(sprite); }
    /// Shows at the next `Refresh`.
    void SetText(std::string newText) { text = std::move(newText); }
    void Refresh() override;

private:
    void Init() override;
    void RefreshStyle() override;
};

}  // namespace Brimo
