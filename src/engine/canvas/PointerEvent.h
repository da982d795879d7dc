#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class Camera;

/// One finger, or the mouse, as the event system follows it. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    /// The event camera of the canvas that was hit; unset for the overlay.
    Ref<Camera> camera;
    /// The object whose graphic was hit.
    Ref<GameObject> target;
    bool isDragging = false;
};

// A component takes events by deriving from these. An event goes to the nearest object, from the graphic
// that was hit upwards, that has an enabled handler of its kind, and there to all such handlers.

/// A press belongs to one object, which also gets its release wherever that happens.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press is cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the object that was pressed, unless another object took the press for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

class IHoverHandler {
public:
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~IScrollHandler() = default;
};

/// A press selects the nearest object that has one of these, or else nothing.
class ISelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~ISelectHandler() = default;
};

}  // namespace Brimo
