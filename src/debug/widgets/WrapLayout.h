#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"

namespace Brimo {

/// Lays its children out in rows from the top left, as words are on a page.
class WrapLayout : public LayoutController {
public:
    float spacing = 4.0f;

    void Arrange(int axis) override;
};

}  // namespace Brimo
