#pragma once

#include "engine/canvas/RectTransform.h"

namespace Brimo {

/// Sizes or places rectangles. Enabled ones act at the end of every frame, and when asked to.
class LayoutController : public Component {
public:
    /// Axis 0 is x, 1 is y. All widths are settled before any height, since wrapped text needs its width.
    virtual void Arrange(int axis) = 0;
    /// Those that size their own object go before those that place its children.
    virtual bool SizesItself() const { return false; }
    bool RunsInEditMode() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Layout {

/// Lays out an object and all under it now, even while it is inactive.
void Rebuild(Transform& root);
void RebuildAll();
/// What its `LayoutElement` asks for, or else its group, or else its graphic.
float PreferredSize(const RectTransform& rect, int axis);

}  // namespace Layout

}  // namespace Brimo
