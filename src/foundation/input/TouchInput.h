#pragma once

#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/input/InputInfo.h"
#include "foundation/util/EventOf.h"

namespace Brimo {

struct TouchInfo {
    int index = 0;  ///< The finger's id.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
    int frame = Time::FrameCount();

    std::string ToString() const;
};

using TouchBeginHandler = Callback<const TouchInfo&>;
using TouchDragHandler = Callback<const TouchInfo&>;
using TouchEndHandler = Callback<const TouchInfo&>;
using TouchTapHandler = Callback<const TouchInfo&>;
using DoubleTouchBeginHandler = Callback<const TouchInfo&, const TouchInfo&>;
using DoubleTouchDragHandler = Callback<const TouchInfo&, const TouchInfo&>;
using DoubleTouchEndHandler = Callback<const std::optional<TouchInfo>&>;

/// Turns the frame's touches into events: first those of each finger, then that of a two-finger gesture.
class TouchInput : public Component {
public:
    EventOf<TouchBeginHandler> OnTouchBegin;
    /// Every frame after the first, moved or not.
    EventOf<TouchDragHandler> OnTouchDrag;
    /// Not for a touch that was cancelled.
    EventOf<TouchEndHandler> OnTouchEnd;
    EventOf<DoubleTouchBeginHandler> OnDoubleTouchBegin;
    EventOf<DoubleTouchDragHandler> OnDoubleTouchDrag;
    /// With the finger of the two that is still down, if one is.
    EventOf<DoubleTouchEndHandler> OnDoubleTouchEnd;
    /// Just before the end of a short, still touch.
    EventOf<TouchTapHandler> OnTouchTap;

    int tapMaxFrameDuration = 10;  ///< The longest tap, in frames at the tuned rate.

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

    PressStarts<Input::maxTouches> infoForMouseDownDictionary;
    Touch trackedTouch0;
    Touch trackedTouch1;
    bool doubleTouchTracked = false;
};

}  // namespace Brimo
