/*
 * Turns the transition value into alpha, scale and position, each kind calling its base first so
 * that the looks add up. The value can be set before OnStart has found the canvas group or the
 * resting position, so those parts wait until they are known.
 */
#include "ui/transitions/UISHTAlpha.h"

#include "foundation/util/SceneObjectExtensions.h"

namespace Brimo {

void UISHTAlpha::OnStart() {
    canvasGroup = GetOrAddComponent_<CanvasGroup>(*this);
    // Catches up with a value that was set before the group was there.
    canvasGroup->alpha = TransitionValue();
}

void UISHTAlpha::SetTransitionValue(float value) {
    UIShowHideTransition::SetTransitionValue(value);
    if (canvasGroup) canvasGroup->alpha = value;
}

void UISHTScaleWithAlpha::SetTransitionValue(float value) {
    UISHTAlpha::SetTransitionValue(value);
    GetTransform().SetLocalScale({value, value, 1.0f});
}

void UISHTScaleWithAlphaFromPoint::OnStart() {
    UISHTScaleWithAlpha::OnStart();
    finalPosition = startPosition = GetTransform().GetLocalPosition();
}

void UISHTScaleWithAlphaFromPoint::SetTransitionValue(float value) {
    UISHTScaleWithAlpha::SetTransitionValue(value);
    if (finalPosition) GetTransform().SetLocalPosition(Math::Lerp(startPosition, *finalPosition, value));
}

void UISHTSlideVerticalWithAlpha::OnStart() {
    UISHTAlpha::OnStart();
    initialAnchoredPosition = rectTransform().GetAnchoredPosition();
    // Despite its name this is the hidden end, at value 0. With an offset of 100, a value of 0.25
    // leaves the item 75 above its resting place.
    finalAnchoredPosition = *initialAnchoredPosition + Vec2(0.0f, yOffset);
}

void UISHTSlideVerticalWithAlpha::SetTransitionValue(float value) {
    UISHTAlpha::SetTransitionValue(value);
    if (!initialAnchoredPosition) return;
    rectTransform().SetAnchoredPosition(Math::Lerp(finalAnchoredPosition, *initialAnchoredPosition, value));
}

}  // namespace Brimo
