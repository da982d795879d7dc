/*
 * Connects and disconnects a component's touch handlers, one-finger and two-finger events
 * separately, so that a derived class can switch one group while the other goes on. Both groups
 * share the `touchInput` that was fetched when listening began.
 */
#include "gameplay/mapcamera/TouchGestureListener.h"

#include "foundation/input/GeneralInput.h"
#include "foundation/util/SetSubscribed.h"

namespace Brimo {

void TouchGestureListener::ListenToOneFinger(bool listens) {
    // Fetched only to start listening; stopping uses the reference already held.
    if (listens) touchInput = GeneralInput::touchInput();
    // Null if nothing was ever listened to, in which case there is nothing to undo.
    if (!touchInput) return;
    SetSubscribed(touchInput->OnTouchBegin, listens, this, &TouchGestureListener::OnTouchBegin);
    SetSubscribed(touchInput->OnTouchDrag, listens, this, &TouchGestureListener::OnTouchDrag);
    SetSubscribed(touchInput->OnTouchEnd, listens, this, &TouchGestureListener::OnTouchEnd);
}

void TouchGestureListener::ListenToTwoFingers(bool listens) {
    if (listens) touchInput = GeneralInput::touchInput();
    if (!touchInput) return;
    SetSubscribed(touchInput->OnDoubleTouchBegin, listens, this, &TouchGestureListener::OnDoubleTouchBegin);
    SetSubscribed(touchInput->OnDoubleTouchDrag, listens, this, &TouchGestureListener::OnDoubleTouchDrag);
    SetSubscribed(touchInput->OnDoubleTouchEnd, listens, this, &TouchGestureListener::OnDoubleTouchEnd);
}

void TouchGestureListener::OnEnable() {
    ListenToOneFinger(true);
    ListenToTwoFingers(true);
}

void TouchGestureListener::OnDisable() {
    ListenToOneFinger(false);
    ListenToTwoFingers(false);
}

}  // namespace Brimo
