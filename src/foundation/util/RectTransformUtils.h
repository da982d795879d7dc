/*
 * Sets a rectangle's anchored position one axis at a time, and moves its pivot while making up for
 * the shift.
 */
#pragma once

#include "engine/canvas/RectTransform.h"

namespace Brimo {

namespace RectTransformExtensions {
inline void SetAnchoredPositionX_(RectTransform& rectTransform, float x) {
    rectTransform.SetAnchoredX(x);
}
inline void SetAnchoredPositionY_(RectTransform& rectTransform, float y) {
    rectTransform.SetAnchoredY(y);
}
}  // namespace RectTransformExtensions

using namespace RectTransformExtensions;

namespace RectTransformUtils {
/// Changes the pivot and leaves the rectangle where it is.
inline void SetPivot(RectTransform& rectTransform, Vec2 newPivot) {
    // How far the old pivot lies from the new one, in the parent's units. With width 100, scale 1
    // and the pivot going from 0 to 0.5, this is -50, so the position moves by +50.
    const Vec2 offset =
        rectTransform.GetSize() * (rectTransform.GetPivot() - newPivot) * Vec2(rectTransform.GetLocalScale());
    const Vec3 position = rectTransform.GetLocalPosition();
    rectTransform.SetPivot(newPivot);
    rectTransform.SetLocalPosition(position - Vec3(offset, 0.0f));
}
}  // namespace RectTransformUtils

}  // namespace Brimo
