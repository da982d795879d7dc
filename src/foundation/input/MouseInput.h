#pragma once

#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/input/InputInfo.h"
#include "foundation/util/EventOf.h"

namespace Brimo {

struct MouseButtonInfo {
    int index = 0;  ///< The button; -1 for a movement of the pointer.
    Vec2 position;
    Vec2 deltaPosition;
    int frame = Time::FrameCount();

    std::string ToString() const;
};

using MouseButtonDownHandler = Callback<const MouseButtonInfo&>;
using MouseButtonDragHandler = Callback<const MouseButtonInfo&>;
using MouseButtonUpHandler = Callback<const MouseButtonInfo&>;
using MouseButtonTapHandler = Callback<const MouseButtonInfo&>;
using MouseMoveHandler = Callback<const MouseButtonInfo&>;
using MouseScrollWheelHandler = Callback<Vec2>;

/// Turns the mouse's buttons, movement and wheel into events.
class MouseInput : public Component {
public:
    EventOf<MouseButtonDownHandler> OnMouseButtonDown;
    /// Every frame that the button is held, that of the press included.
    EventOf<MouseButtonDragHandler> OnMouseButtonDrag;
    EventOf<MouseMoveHandler> OnMouseMove;
    EventOf<MouseButtonUpHandler> OnMouseButtonUp;
    /// Just before the release of a short, still click.
    EventOf<MouseButtonTapHandler> OnMouseButtonTap;
    EventOf<MouseScrollWheelHandler> OnMouseScrollWheel;

    int tapMaxFrameDuration = 20;  ///< The longest tap, in frames at the tuned rate.
    int radius = 10;               ///< Pixels that a tap may stray.

    void FireMouseButtonDown(const MouseButtonInfo& info) const { OnMouseButtonDown.Raise(info); }
    void FireMouseButtonDrag(const MouseButtonInfo& info) const { OnMouseButtonDrag.Raise(info); }
    void FireMouseButtonUp(const MouseButtonInfo& info) const { OnMouseButtonUp.Raise(info); }
    void FireMouseButtonTap(const MouseButtonInfo& info) const { OnMouseButtonTap.Raise(info); }
    void FireMouseMove(const MouseButtonInfo& info) const { OnMouseMove.Raise(info); }
    void FireMouseScrollWheel(Vec2 mouseScrollDelta) const { OnMouseScrollWheel.Raise(mouseScrollDelta); }

    /// The pointer's movement since the previous frame.
    Vec2 GetDeltaPosition() const;

private:
    void OnUpdate() override;
    void VerifyMouseButtonUp(int button);
    void VerifyMouseButtonDown(int button);
    void VerifyMouseButton(int button) const;
    void VerifyMouseMove();
    void VerifyMouseScrollWheel() const;
    MouseButtonInfo InfoFor(int index) const { return {index, Input::MousePosition(), GetDeltaPosition()}; }

    PressStarts<Input::mouseButtonCount> infoForMouseDownDictionary;
    std::optional<Vec2> previousMousePosition;
};

}  // namespace Brimo
