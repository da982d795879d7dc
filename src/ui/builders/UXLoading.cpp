/*
 * Builds three dots and, if wanted, a background, and derives their measures from the widget's
 * height. A new height therefore rescales the whole widget in the next refresh. The dots are found
 * again by their numbered names when it is constructed anew.
 */
#include "ui/builders/UXLoading.h"

#include "ui/items/WaitOneFrameAndDeactivate.h"

namespace Brimo {
namespace {
// In heights of the widget.
constexpr float width = 2.5714f;
constexpr float cutSize = 0.314f;
constexpr float dotSize = 0.257f;
constexpr float dotDistance = 0.18f * width;
}  // namespace

void UXLoading::Construct() {
    autoCreateTargetItem = false;
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i] = FindOrCreateImage(fmt::format("dot ({})", i));
    if (NameIfUnnamed("Loading")) RectTransform::Of(*this).SetSize({width * height, height});
    loadingDots = GetOrAddComponent_<LoadingDots>(*this);
    UXItem::Construct();
}

void UXLoading::ApplySettings() {
    RectTransform::Of(*this).SetSize({width * height, height});
    ApplyBackground();
    for (int i = 0; i < std::ssize(dots); ++i) {
        // The middle dot has index 1, so the offsets at height 70 are -32.4, 0 and 32.4. The index
        // is signed because `i - 1` starts below zero.
        dots[i]->GetRectTransform().Place(
            Anchor::center, {static_cast<float>(i - 1) * dotDistance * height, 0.0f}, Vec2(dotSize * height));
    }
    loadingDots->sizeOff = dotSize * height;
    loadingDots->sizeOn = 1.388f * loadingDots->sizeOff;
    loadingDots->colorOff = loadingDots->colorOn = Colors::white;
    loadingDots->interval = 0.15f;
    loadingDots->allOff = true;
}

void UXLoading::ApplyBackground() {
    if (!hasBackground) return Scene::DestroyImmediate(angledImage);
    // Colours are set just when the image is made, so later changes to them outlast a refresh. The
    // cuts follow the height and are set again each time.
    if (!angledImage) {
        angledImage = GetOrAddComponent_<UIAngledImage>(*this);
        angledImage->backgroundColor = Colors::black;
        angledImage->color.a = 0.78f;
    }
    angledImage->SetCuts(cutSize * height);
}

void UXLoading::Clean() {
    StripWithChildren({IsKindOf<LoadingDots>, IsKindOf<WaitOneFrameAndDeactivate>});
}

}  // namespace Brimo
