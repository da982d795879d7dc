/*
 * Polls the mouse once a frame and raises events for the buttons, then for movement, then for the
 * wheel. A press start is stored by button number and taken out at the release, where its age and
 * distance decide whether a tap precedes the release event. The previous pointer position is
 * replaced only after the buttons are done, since their events report the movement too.
 */
#include "foundation/input/MouseInput.h"

#include "foundation/time/FrameRate.h"

namespace Brimo {

std::string MouseButtonInfo::ToString() const {
    return fmt::format("index:{} position:({}, {}) deltaPosition:({}, {}) frameCount:{}", index, position.x,
                       position.y, deltaPosition.x, deltaPosition.y, frame);
}

// Zero until an update has stored a position, so the pointer's first appearance is no jump.
Vec2 MouseInput::GetDeltaPosition() const {
    return previousMousePosition ? Input::MousePosition() - *previousMousePosition : Vec2();
}

void MouseInput::OnUpdate() {
    if (!Input::IsMousePresent()) return;
    for (int button = 0; button < Input::mouseButtonCount; ++button) {
        // The release goes first, so that a button released and pressed again within one frame
        // closes the old press before the new start takes its slot.
        VerifyMouseButtonUp(button);
        VerifyMouseButtonDown(button);
        VerifyMouseButton(button);
    }
    VerifyMouseMove();
    VerifyMouseScrollWheel();
}

void MouseInput::VerifyMouseButtonUp(int button) {
    if (!Input::GetMouseButtonUp(button)) return;
    if (const std::optional<InputInfo> start = infoForMouseDownDictionary.End(button)) {
        // With a radius of 10, a pointer that strayed by (6, 8) still taps, as 100 <= 100.
        if (FrameRate::IsWithin(start->time, tapMaxFrameDuration) &&
            MouseRemainedStationary(start->position, Input::MousePosition(), static_cast<float>(radius))) {
            FireMouseButtonTap(InfoFor(button));
        }
    }
    FireMouseButtonUp(InfoFor(button));
}

void MouseInput::VerifyMouseButtonDown(int button) {
    if (!Input::GetMouseButtonDown(button)) return;
    infoForMouseDownDictionary.Begin({button, Input::MousePosition()});
    FireMouseButtonDown(InfoFor(button));
}

void MouseInput::VerifyMouseButton(int button) const {
    if (Input::GetMouseButton(button)) FireMouseButtonDrag(InfoFor(button));
}

void MouseInput::VerifyMouseMove() {
    if (!Math::Approximately(GetDeltaPosition(), Vec2())) FireMouseMove(InfoFor(-1));
    previousMousePosition = Input::MousePosition();
}

void MouseInput::VerifyMouseScrollWheel() const {
    if (!Math::Approximately(Input::MouseScrollDelta(), Vec2()))
        FireMouseScrollWheel(Input::MouseScrollDelta());
}

}  // namespace Brimo
