/*
 * Declares the link between input and a `ScrollCamera`, with a switch for each source of drags.
 * The flags are chosen before enabling, and the handlers then forward positions to the camera,
 * which does all the moving.
 */
#pragma once

#include "engine/canvas/PointerEvent.h"
#include "gameplay/mapcamera/ScrollCamera.h"
#include "gameplay/mapcamera/TouchGestureListener.h"

namespace Brimo {

/// Feeds a `ScrollCamera` the drags on its own object's graphics, or touches anywhere.
class ScrollCameraInputProvider : public TouchGestureListener, public IDragHandler {
public:
    // Must be set before any input arrives: only `OnDisable` checks it for null.
    Ref<ScrollCamera> scrollCamera;
    bool dragHandlerEnabled = true;
    // These two are read when it is enabled.
    bool oneTouchEnabled = false;
    bool twoTouchEnabled = false;

    void DescribeFields(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTouchBegin(const TouchInfo& touch) override;
    void OnTouchDrag(const TouchInfo& touch) override;
    void OnTouchEnd(const TouchInfo& touch) override;
    void OnDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) override;
    void OnDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) override;
    void OnDoubleTouchEnd(const std::optional<TouchInfo>& remainingTouch) override;
    void Release();

    // The finger that holds the camera in a one-finger drag. Empty when none does; drags by two
    // fingers never set it.
    std::optional<int> activeTouchIndex;
};

}  // namespace Brimo
