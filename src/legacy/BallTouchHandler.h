#pragma once

#include <deque>

#include "legacy/UtilsOld.h"

namespace Brimo::BrimoOld {

/// One frame of a touch, in pixels and game time.
struct TouchDetails {
    Vec2 point;
    double time;
    Vec2 startPoint;
    double startTime;
    UtilsOld::TouchState phase;
};

/// Turns fingers and the mouse into gestures of one or two fingers. The right button stands for two.
class BallTouchHandler : public Component {
public:
    static inline Event<Vec3> OneTouchBeginEvent, OneTouchMoveEvent, OneTouchEndEvent;
    /// The fingers' midpoint and their distance.
    static inline Event<Vec3, float> TwoTouchBeginEvent, TwoTouchMoveEvent, TwoTouchEndEvent;
    /// Real time of the latest input.
    static inline constinit double idleSince = 0.0;

    float tapTimeLimit = 0.4f;
    float tapMagnitudeLimit = 10.0f;  ///< Pixels; scaled to the screen at the start.
    /// The start switches it off; then only the first finger is seen.
    bool multiTouchEnabled = true;

    bool isScreenTouched = false;
    std::optional<TouchDetails> lastTouch;
    std::deque<TouchDetails> lastTouches;  ///< Oldest first.
    bool shortTapPossible = false;
    float idleTime = 0.0f;

    static void FireOneTouchBegin(Vec3 touchPosition) { OneTouchBeginEvent.Raise(touchPosition); }
    static void FireOneTouchMove(Vec3 touchPosition) { OneTouchMoveEvent.Raise(touchPosition); }
    static void FireOneTouchEnd(Vec3 touchPosition) { OneTouchEndEvent.Raise(touchPosition); }
    static void FireTwoTouchBegin(Vec3 touchPosition, float touchDistance) {
        TwoTouchBeginEvent.Raise(touchPosition, touchDistance);
    }
    static void FireTwoTouchMove(Vec3 touchPosition, float touchDistance) {
        TwoTouchMoveEvent.Raise(touchPosition, touchDistance);
    }
    static void FireTwoTouchEnd(Vec3 touchPosition, float touchDistance) {
        TwoTouchEndEvent.Raise(touchPosition, touchDistance);
    }
    static float GetIdleTime();

private:
    enum class Gesture { None, OneFinger, TwoFingers };

    void OnStart() override;
    void OnUpdate() override;
    std::span<const Touch> VisibleTouches() const;
    void RecordSample(bool isOneDown);
    void HandleMouse();
    void HandleOneFinger(const Touch& touch);
    void HandleTwoFingers(Vec2 first, Vec2 second);
    void EndIfInProgress(Gesture gesture);
    void Remember(Gesture gesture, Vec2 position = {}, float distance = 0.0f);
    bool IsStillShortTap() const;

    Vec2 lastTouchStartPoint;
    double lastTouchStartTime = 0.0;
    std::size_t previousNumberOfTouches = 0;
    Gesture handeledTouches = Gesture::None;
    Vec3 previousTouchPosition;
    float previousTouchDistance = 0.0f;
};

}  // namespace Brimo::BrimoOld
