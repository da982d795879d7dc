/*
 * Places children from left to right and starts a new row when one does not fit.
 */
#include "debug/widgets/WrapLayout.h"

namespace Brimo {

void WrapLayout::Arrange(int axis) {
    // One pass sets both coordinates, so the other axis has nothing left to do.
    if (axis != 0) return;
    const float width = RectTransform::Of(*this).Width();
    Vec2 corner;
    for (const Transform* child : GetTransform().GetChildren()) {
        RectTransform& rect = RectTransform::Of(*child);
        const Vec2 size = rect.GetSize();
        // At width 100 and spacing 4, a third child 40 wide would reach from 88 to 128, so it
        // wraps. The first in a row stays, however wide.
        if (corner.x > 0.0f && corner.x + size.x > width) corner = {0.0f, corner.y - size.y - spacing};
        rect.Place(Anchor::topLeft, corner, size);
        corner.x += size.x + spacing;
    }
}

}  // namespace Brimo
