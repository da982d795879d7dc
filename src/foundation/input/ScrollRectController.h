#pragma once

#include <array>
#include <optional>

#include "engine/canvas/controls/ScrollRect.h"
#include "foundation/util/EventOf.h"

namespace Brimo {

/// Jumps or glides a horizontal scroll view to one of its items, and tells when the content starts and stops
/// moving. It sits on the view's object, beside the scroll view and the image that catches the drags.
class ScrollRectController : public Component, public IDragHandler {
public:
    using ScrollRectEventHandler = Callback<>;

    EventOf<ScrollRectEventHandler> OnScrollingStarted;
    /// The content has come to rest and is not held.
    EventOf<ScrollRectEventHandler> OnArrived;
    /// The player let go; the content may still be coasting.
    EventOf<ScrollRectEventHandler> OnScrollingFinished;

    Ref<ScrollRect> scrollRect;
    float lerpFactor = 6.0f;  ///< Per second.

    /// The child is centred, or with `closestVisible` just brought in at the right edge.
    void SetToChild(const RectTransform& childRect, bool closestVisible);
    void ScrollToChild(const RectTransform& childRect, bool closestVisible);
    /// 0..1; 0 when the content is no wider than the view.
    float GetScrollPositionForChild(const RectTransform& childRect, bool closestVisible) const;
    /// A glide that is under way goes on from there.
    void ScrollHorizontalTo(float to) { scrollRect->SetHorizontalNormalizedPosition(to); }
    bool IsContentMoved() const { return isContentMoved; }

    float GetDistanceFromCenter(const RectTransform& childRect) const;
    /// Against the corners as last calculated.
    bool IsItemVisible(const RectTransform& item);
    const std::array<Vec3, 4>& GetCorners(bool recalculate);

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    void FireOnScrollingStartedEvent() const { OnScrollingStarted.Raise(); }
    void FireOnArrivedEvent() const { OnArrived.Raise(); }
    void FireOnScrollingFinishedEvent() const { OnScrollingFinished.Raise(); }

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void Glide();

    std::optional<std::array<Vec3, 4>> worldCorners;
    Vec3 previousContentPosition;
    float autoScrollingTargetPosition = 0.0f;
    bool isContentMoved = false;
    bool isAutoScrolling = false;
    bool wasScrolling = false;
    bool isUserDragging = false;
};

}  // namespace Brimo
