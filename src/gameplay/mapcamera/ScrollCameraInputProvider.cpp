/*
 * Passes drags to a `ScrollCamera` from three sources: pointer drags on the object, one finger,
 * and the midpoint of two. A single finger owns the camera from its begin until `Release`, by the
 * index kept in `activeTouchIndex`. While two fingers are down, one-finger listening is off, so
 * only their midpoint is followed.
 */
#include "gameplay/mapcamera/ScrollCameraInputProvider.h"

#include "foundation/input/ActiveTouch.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"

namespace Brimo {

void ScrollCameraInputProvider::DescribeFields(Fields& fields) {
    fields("scrollCamera", scrollCamera);
    fields("dragHandlerEnabled", dragHandlerEnabled);
    fields("oneTouchEnabled", oneTouchEnabled);
    fields("twoTouchEnabled", twoTouchEnabled);
}

void ScrollCameraInputProvider::OnEnable() {
    ListenToOneFinger(oneTouchEnabled);
    ListenToTwoFingers(twoTouchEnabled);
}

void ScrollCameraInputProvider::OnDisable() {
    TouchGestureListener::OnDisable();
    // Also ends a drag that is still under way, since its end would no longer be heard.
    if (scrollCamera) Release();
}

// A cancelled touch raises no end.
void ScrollCameraInputProvider::OnLateUpdate() {
    if (activeTouchIndex && !FindActiveTouch(*activeTouchIndex)) Release();
}

// May be called with no drag in progress, because `DragEnd` then returns at once.
void ScrollCameraInputProvider::Release() {
    activeTouchIndex.reset();
    scrollCamera->DragEnd();
}

void ScrollCameraInputProvider::OnBeginDrag(const PointerEvent& event) {
    if (dragHandlerEnabled) scrollCamera->DragBegin(event.position);
}

void ScrollCameraInputProvider::OnDrag(const PointerEvent& event) {
    if (dragHandlerEnabled) scrollCamera->DragContinue(event.position);
}

void ScrollCameraInputProvider::OnEndDrag(const PointerEvent&) {
    if (dragHandlerEnabled) scrollCamera->DragEnd();
}

void ScrollCameraInputProvider::OnTouchBegin(const TouchInfo& touch) {
    // The first finger keeps the camera; others are ignored until it is released.
    if (activeTouchIndex) return;
    // A press on a button, a window or a popup that lies over the map is not the map's.
    const Ref<Graphic> hit = EventSystem::HitTest(touch.position);
    // A press that hits nothing, or a graphic on a world canvas, still starts a drag.
    if (hit && hit->GetCanvas()->renderMode != RenderMode::World) return;
    scrollCamera->DragBegin(touch.position);
    activeTouchIndex = touch.index;
}

void ScrollCameraInputProvider::OnTouchDrag(const TouchInfo& touch) {
    // An empty `activeTouchIndex` equals no index, so drags of a finger that was turned away at
    // its begin go no further.
    if (activeTouchIndex == touch.index) scrollCamera->DragContinue(touch.position);
}

void ScrollCameraInputProvider::OnTouchEnd(const TouchInfo& touch) {
    if (activeTouchIndex == touch.index) Release();
}

void ScrollCameraInputProvider::OnDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) {
    // If one finger was already dragging, this restarts the measuring at the midpoint, so the map
    // does not jump there.
    scrollCamera->DragBegin(Midpoint(touch0, touch1));
    ListenToOneFinger(false);
}

void ScrollCameraInputProvider::OnDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) {
    scrollCamera->DragContinue(Midpoint(touch0, touch1));
}

void ScrollCameraInputProvider::OnDoubleTouchEnd(const std::optional<TouchInfo>&) {
    // The drag ends even if one finger stays down; that finger needs a new `OnTouchBegin` before
    // it moves the camera again.
    Release();
    ListenToOneFinger(oneTouchEnabled);
}

}  // namespace Brimo
