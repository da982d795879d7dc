#pragma once

#include "engine/canvas/PointerEvent.h"
#include "engine/canvas/RectTransform.h"

namespace Brimo {

/// Lets drags and the wheel move `content` within the content's parent, the view, which usually has a
/// `RectMask`. Content that fits the view rests where its pivot says.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    /// Lets the content be pulled past its ends and spring back.
    bool elastic = true;
    /// The share of its speed that coasting content has left after a second.
    float decelerationRate = 0.135f;
    /// Units for a notch of the wheel.
    float scrollSensitivity = 60.0f;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 GetNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }
    void OnScroll(const PointerEvent& event) override;
    void DescribeFields(Fields& fields) override;

private:
    /// The anchored positions of the content between which it covers the view.
    struct Travel {
        Vec2 min;
        Vec2 max;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    const RectTransform* View() const { return content ? content->GetParentRect() : nullptr; }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel GetTravel() const;
    void SetNormalizedPosition(int axis, float position);
    void Coast(float deltaTime);

    bool isDragging = false;
    Vec2 grabPoint;
    Vec2 grabbedPosition;
    Vec2 lastPosition;
    Vec2 velocity;
};

}  // namespace Brimo
