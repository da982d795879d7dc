/*
 * Reads the frame's touches and raises events for each finger, then for a gesture of two fingers.
 * A finger's start is stored under its id and taken out when it ends, where it decides whether a
 * tap is raised before the end event. The gesture keeps the two fingers it began with until one is
 * gone, and a new one can begin in the next update at the earliest.
 */
#include "foundation/input/TouchInput.h"

#include "foundation/time/FrameRate.h"

namespace Brimo {
namespace {

TouchInfo GetTouchInfo(const Touch& touch) {
    return {touch.fingerId, touch.position, touch.phase};
}

Touch MissingTouch() {
    Log::Warning("WARNING!  Something went wrong when checking touches!");
    return {};
}

// Counts active touches only, as the decrement is not reached for others: a `skipCount` of 1 gives
// the second active touch. With too few, the result is a default touch and a logged warning.
Touch GetActiveTouch(int skipCount) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsActive() && skipCount-- == 0) return touch;
    }
    return MissingTouch();
}

/// The first active touch of either finger.
std::optional<TouchInfo> GetStillPresentTouch(int fingerID0, int fingerID1) {
    // When both fingers are down, the order of the touch list decides, not that of the arguments.
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsActive() && (touch.fingerId == fingerID0 || touch.fingerId == fingerID1))
            return GetTouchInfo(touch);
    }
    return std::nullopt;
}

std::optional<TouchInfo> GetTouchForFingerID(int fingerID) {
    return GetStillPresentTouch(fingerID, fingerID);
}

}  // namespace

std::string TouchInfo::ToString() const {
    return fmt::format("index:{} position:({}, {}) frameCount:{}", index, position.x, position.y, frame);
}

void TouchInput::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        VerifyTouchEnd(touch);
        VerifyTouchBegin(touch);
        VerifyTouchDrag(touch);
    }
    VerifyDoubleTouch();
}

void TouchInput::VerifyTouchEnd(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) return;
    // A cancelled touch does not get here, so its start stays stored until the same finger id
    // begins again and overwrites it.
    if (const std::optional<InputInfo> start = infoForMouseDownDictionary.End(touch.fingerId)) {
        // The radius comes from the touch as it ends: 20 with a variance of 5 allows 30, so a
        // finger that ends 25 from its start can still tap.
        if (FrameRate::IsWithin(start->time, tapMaxFrameDuration) &&
            FingerRemainedStationary(start->position, touch, TapRadius(touch))) {
            FireTouchTap(GetTouchInfo(touch));
        }
    }
    FireTouchEnd(GetTouchInfo(touch));
}

void TouchInput::VerifyTouchBegin(const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return;
    infoForMouseDownDictionary.Begin({touch.fingerId, touch.position});
    FireTouchBegin(GetTouchInfo(touch));
}

void TouchInput::VerifyTouchDrag(const Touch& touch) const {
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)
        FireTouchDrag(GetTouchInfo(touch));
}

// Raises at most one gesture event per update: begin, drag or end. A third finger does not keep
// the gesture going once a tracked one is gone.
void TouchInput::VerifyDoubleTouch() {
    const bool areTwoListed = Input::Touches().size() >= 2;
    if (!doubleTouchTracked) {
        if (!areTwoListed) return;
        SetTrackedTouches(GetActiveTouch(0), GetActiveTouch(1));
        FireDoubleTouchBegin(GetTouchInfo(trackedTouch0), GetTouchInfo(trackedTouch1));
        doubleTouchTracked = true;
    } else if (areTwoListed && VerifyIfTrackedTouchesAreStillPresent()) {
        // Both lookups can be dereferenced because the condition above has just found both
        // fingers.
        FireDoubleTouchDrag(*GetTouchForFingerID(trackedTouch0.fingerId),
                            *GetTouchForFingerID(trackedTouch1.fingerId));
    } else {
        FireDoubleTouchEnd(GetStillPresentTouch(trackedTouch0.fingerId, trackedTouch1.fingerId));
        doubleTouchTracked = false;
    }
}

bool TouchInput::VerifyIfTrackedTouchesAreStillPresent() const {
    return GetTouchForFingerID(trackedTouch0.fingerId) && GetTouchForFingerID(trackedTouch1.fingerId);
}

// Keeps copies, of which only the ids are used once the gesture has begun; current positions are
// looked up anew for each drag.
void TouchInput::SetTrackedTouches(const Touch& touch0, const Touch& touch1) {
    trackedTouch0 = touch0;
    trackedTouch1 = touch1;
}

}  // namespace Brimo
