/*
 * Assembles angled buttons from a builder's settings. `Construct` finds or adds the components and
 * child images and links them; `ApplySettings` then copies the settings over, and relies on the
 * pointers that `Construct` has stored. Each variant prepares its own component, icon or label and
 * then hands over to the base for the shared parts.
 */
#include "ui/builders/UXButtonAngled.h"

#include "ui/angled/UIAngledImage.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Brimo {

void UXButtonAngled::Construct() {
    NameIfUnnamed("Button");
    uiButtonAngled = GetOrAddComponent_<UIButtonAngled>(*this);
    uiButtonAngled->angledImage = GetOrAddComponent_<UIAngledImage>(*this);
    uiButtonAngled->button = GetOrAddComponent_<Button>(*this);

    // An object whose only such child is spelled in lower case keeps it, instead of getting a
    // second one beside it.
    const bool isLowerCase = !GetTransform().Find("Hotspot") && GetTransform().Find("hotspot");
    Image& hotspot = FindOrCreateImage(isLowerCase ? "hotspot" : "Hotspot");
    // Invisible, yet still a raycast target, so it takes the clicks without being seen.
    hotspot.color.a = 0.0f;
    hotspot.raycastTarget = true;
    uiButtonAngled->hotspot = hotspot;
    UXItem::Construct();
}

void UXButtonAngled::ApplySettings() {
    uiButtonAngled->verticalSize = verticalSize;
    uiButtonAngled->style = style;
    uiButtonAngled->autosizeHotspot = autoSizeHotspot;
}

void UXButtonAngled::Clean() {
    StripWithChildren({IsKindOf<UIShowHideTransition>});
}

Image& UXButtonAngled::ConstructIcon() {
    Image& icon = FindOrCreateImage("Icon");
    icon.preserveAspect = true;
    return icon;
}

void UXButtonAngledIcon::Construct() {
    // Added before the base's `Construct` runs, so this component is already on the object when
    // the base looks for a `UIButtonAngled`. The other variants keep the same order.
    uiButtonAngledIcon = GetOrAddComponent_<UIButtonAngledIcon>(*this);
    uiButtonAngledIcon->imageIcon = ConstructIcon();
    UXButtonAngled::Construct();
}

void UXButtonAngledIcon::ApplySettings() {
    uiButtonAngledIcon->autoSizeHorizontally = autoSizeHorizontally;
    uiButtonAngledIcon->SetIcon(icon);
    UXButtonAngled::ApplySettings();
}

void UXButtonAngledText::Construct() {
    uiButtonAngledText = GetOrAddComponent_<UIButtonAngledText>(*this);
    uiButtonAngledText->textField = ConstructLabel();
    UXButtonAngled::Construct();
}

void UXButtonAngledText::ApplySettings() {
    uiButtonAngledText->autoSizeHorizontally = autoSizeHorizontally;
    uiButtonAngledText->text = text;
    UXButtonAngled::ApplySettings();
}

void UXButtonAngledIconText::Construct() {
    uiButton = GetOrAddComponent_<UIButtonAngledIconText>(*this);
    uiButton->imageIcon = ConstructIcon();
    uiButton->textField = ConstructLabel();
    UXButtonAngled::Construct();
}

void UXButtonAngledIconText::ApplySettings() {
    // Fixed for this variant rather than taken from the builder's settings, so a value set by hand
    // is replaced each time the settings are applied.
    uiButton->iconVSizeRatio = 0.6f;
    uiButton->autoSizeHorizontally = autoSizeHorizontally;
    uiButton->SetIcon(icon);
    uiButton->text = text;
    UXButtonAngled::ApplySettings();
}

}  // namespace Brimo
