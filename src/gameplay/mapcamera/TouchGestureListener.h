/*
 * Gives derived components touch events as virtual calls, subscribed while they are enabled. They
 * implement all six handlers and may override `OnEnable` to listen to fewer.
 */
#pragma once

#include "foundation/input/TouchInput.h"

namespace Brimo {

/// The base of components that follow one finger or two.
class TouchGestureListener : public Component {
protected:
    /// Either is harmless twice.
    void ListenToOneFinger(bool listens);
    void ListenToTwoFingers(bool listens);

    virtual void OnTouchBegin(const TouchInfo& touch) = 0;
    virtual void OnTouchDrag(const TouchInfo& touch) = 0;
    virtual void OnTouchEnd(const TouchInfo& touch) = 0;
    virtual void OnDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) = 0;
    virtual void OnDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) = 0;
    virtual void OnDoubleTouchEnd(const std::optional<TouchInfo>& remainingTouch) = 0;

    // Touches at (100, 200) and (300, 260) give (200, 230).
    static Vec2 Midpoint(const TouchInfo& a, const TouchInfo& b) { return (a.position + b.position) * 0.5f; }

    void OnEnable() override;
    // Drops both groups, whichever were taken up, so an override should still call it.
    void OnDisable() override;

private:
    Ref<TouchInput> touchInput;
};

}  // namespace Brimo
