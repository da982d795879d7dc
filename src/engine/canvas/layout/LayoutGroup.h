#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Brimo {

struct Padding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    void DescribeFields(Fields& fields);
};

/// Lines up its active children, from the left or from the top. It anchors them at its top left.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    float spacing = 0.0f;
    /// Where the children sit when there is room to spare: one of `Anchor`.
    Vec2 childAlignment = Anchor::center;
    /// Gives children their preferred size; otherwise they keep their own.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Stretches children across the line.
    bool expandAcross = false;

    float PreferredSize(int axis) const;
    void Arrange(int axis) override;
    void DescribeFields(Fields& fields) override;

protected:
    explicit LayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    bool ControlsSize(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    float PaddingAlong(int axis) const;
    float SizeOf(const RectTransform& child, int axis) const;

    int mainAxis;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace Brimo
