/*
 * Declares builders that put an angled button's component on an object and keep its settings. The
 * base holds what the variants share: the style, the vertical size and helpers for the icon and
 * label children. Each variant adds its own settings with a reference to a more specific button,
 * and overrides the two steps of building and applying.
 */
#pragma once

#include "ui/builders/UXItem.h"
#include "ui/items/UIButtonAngledIcon.h"
#include "ui/items/UIButtonAngledIconText.h"
#include "ui/items/UIButtonAngledText.h"

namespace Brimo {

/// Builds a bare angled button; the builders derived from it add an icon, a label or both.
class UXButtonAngled : public UXItem {
public:
    UIButtonAngled::Style style = UIButtonAngled::Style::Default;
    UIButtonAngled::VerticalSize verticalSize = UIButtonAngled::VerticalSize::Medium;
    bool autoSizeHotspot = true;
    Ref<UIButtonAngled> uiButtonAngled;

    void Construct() override;
    void Clean() override;

protected:
    void ApplySettings() override;
    Image& ConstructIcon();
    // Looks for a child named "Text" before adding one, so constructing again reuses the label,
    // though its font is loaded and set anew.
    Text& ConstructLabel() { return FindOrCreateLabel("Text", "Fonts/BITSUMIS SDF"); }
};

class UXButtonAngledIcon : public UXButtonAngled {
public:
    bool autoSizeHorizontally = false;
    std::shared_ptr<Sprite> icon;
    Ref<UIButtonAngledIcon> uiButtonAngledIcon;

    void Construct() override;

private:
    // Private here, yet `UXItem::Refresh` still reaches it, because access is checked against the
    // protected declaration in the base.
    void ApplySettings() override;
};

class UXButtonAngledText : public UXButtonAngled {
public:
    bool autoSizeHorizontally = false;
    std::string text = "Text";
    Ref<UIButtonAngledText> uiButtonAngledText;

    void Construct() override;

private:
    void ApplySettings() override;
};

class UXButtonAngledIconText : public UXButtonAngled {
public:
    bool autoSizeHorizontally = false;
    std::shared_ptr<Sprite> icon;
    std::string text = "Text";
    Ref<UIButtonAngledIconText> uiButton;

    void Construct() override;

private:
    void ApplySettings() override;
};

}  // namespace Brimo
