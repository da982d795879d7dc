/*
 * Combines a slanted background, a dark overlay and a price label on one object, then fits the tag
 * to the button above it. The button is looked up while constructing; the placing and the sizes
 * are renewed in each refresh.
 */
#include "ui/builders/UXPriceOnButton.h"

#include "ui/builders/UXOverlay.h"

namespace Brimo {

void UXPriceOnButton::Construct() {
    UIAngledImage& background = GetOrAddComponent_<UIAngledImage>(*this);
    background.cutSizeRight = 0.0f;
    background.cutFromCornerRight = false;
    GetOrAddComponent_<UXOverlay>(*this).overlayType = UXOverlay::OverlayType::dark;
    NameIfUnnamed("Price");
    resizablePrice = GetOrAddComponent_<ResizablePrice>(*this);
    resizablePrice->textField = FindOrCreateLabel("Price Field", "Fonts/Archivo");
    // At the root, or under a parent without an angled button, the price is still written but the
    // tag is not placed.
    if (const Transform* parent = GetTransform().GetParent())
        parentButton = parent->GetComponent<UIButtonAngled>();
    UXItem::Construct();
}

void UXPriceOnButton::ApplySettings() {
    resizablePrice->textField->bold = true;
    resizablePrice->iconType = iconType;
    resizablePrice->SetPrice(price);
    if (!parentButton) return;

    RectTransform& tag = RectTransform::Of(*this);
    tag.SetParent(&parentButton->GetTransform());
    tag.SetAnchors(Anchor::topRight);
    tag.SetPivot(Anchor::topLeft);
    // The tag's top left corner starts at the button's top right and moves left by half the
    // button's height: 40 for a height of 80.
    tag.SetAnchoredPosition({-0.5f * parentButton->rectTransform().Height(), 0.0f});

    // The enum value is the index into the three tables, so a further size needs an entry in each;
    // `at` throws without one.
    const auto size = static_cast<std::size_t>(parentButton->verticalSize);
    resizablePrice->height = parentButton->GetHeight() * 1.1f;
    resizablePrice->leftPadding = leftPaddings.at(size);
    resizablePrice->rightPadding = rightPaddings.at(size);
    resizablePrice->SetFontSize(fontSizes.at(size));
}

void UXPriceOnButton::Clean() {
    // The overlay is itself a builder, which `Strip` spares, so it has to be destroyed separately.
    Scene::DestroyImmediate(GetComponent<UXOverlay>());
    StripWithChildren();
}

}  // namespace Brimo
