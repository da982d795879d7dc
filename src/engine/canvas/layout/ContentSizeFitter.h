#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Brimo {

/// Gives its object the preferred size of its text or layout group.
class ContentSizeFitter : public LayoutController {
public:
    bool fitWidth = true;
    bool fitHeight = true;

    void Arrange(int axis) override {
        RectTransform& rect = RectTransform::Of(*this);
        if (axis == 0 && fitWidth) rect.SetWidth(Layout::PreferredSize(rect, axis));
        if (axis == 1 && fitHeight) rect.SetHeight(Layout::PreferredSize(rect, axis));
    }
    bool SizesItself() const override { return true; }
    void DescribeFields(Fields& fields) override {
        fields("fitWidth", fitWidth);
        fields("fitHeight", fitHeight);
    }
};

}  // namespace Brimo
