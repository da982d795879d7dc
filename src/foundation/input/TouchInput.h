#pragma once

#include <map>
#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/input/InputInfo.h"

namespace Brimo {

struct TouchInfo {
    int index = 0;  ///< The finger's id.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    int frame = Time::FrameCount();

    std::string ToString() const;
};

/// Turns the frame's touches into events: first those of each finger, then that of a two-finger gesture.
class TouchInput : public Component {
public:
    Event<const TouchInfo&> OnTouchBegin;
    /// Every frame after the first, moved or not.
    Event<const TouchInfo&> OnTouchDrag;
    /// Not for a touch that was cancelled.
    Event<const TouchInfo&> OnTouchEnd;
    Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchBegin;
    Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchDrag;
    /// With the finger of the two that is still down, if one is.
    Event<const std::optional<TouchInfo>&> OnDoubleTouchEnd;
    /// Just before the end of a short, still touch.
    Event<const TouchInfo&> OnTouchTap;

    int tapMaxFrameDuration = 10;

    void FireTouchBegin(const TouchInfo& touch) const { OnTouchBegin.Raise(touch); }
    void FireTouchDrag(const TouchInfo& touch) const { OnTouchDrag.Raise(touch); }
    void FireTouchEnd(const TouchInfo& touch) const { OnTouchEnd.Raise(touch); }
    void FireTouchTap(const TouchInfo& touch) const { OnTouchTap.Raise(touch); }
    void FireDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) const {
        OnDoubleTouchBegin.Raise(touch0, touch1);
    }
    void FireDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) const {
        OnDoubleTouchDrag.Raise(touch0, touch1);
    }
    void FireDoubleTouchEnd(const std::optional<TouchInfo>& remainingTouch) const {
        OnDoubleTouchEnd.Raise(remainingTouch);
    }

private:
    void OnUpdate() override;
    void VerifyTouchEnd(const Touch& touch);
    void VerifyTouchBegin(const Touch& touch);
    void VerifyTouchDrag(const Touch& touch) const;
    void VerifyDoubleTouch();
    bool VerifyIfTrackedTouchesAreStillPresent() const;
    void SetTrackedTouches(const Touch& touch0, const Touch& touch1);

    std::map<int, InputInfo> infoForMouseDownDictionary;
    Touch trackedTouch0;
    Touch trackedTouch1;
    bool doubleTouchTracked = false;
};

}  // namespace Brimo
