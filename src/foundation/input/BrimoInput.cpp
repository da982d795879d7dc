/*
 * Turns touches and mouse buttons into begin, move, tap and end events. Begin stores each press
 * under its finger or button id, Move passes on only ids with a stored press, and End takes the
 * press out again. A release that comes soon enough and close enough to where the press began is
 * also a tap.
 */
#include "foundation/input/BrimoInput.h"

#include "engine/canvas/EventSystem.h"
#include "foundation/time/FrameRate.h"

namespace Brimo {

void BrimoInput::Begin(InputPayload payload) {
    mousePressedDetailsDictionary[payload.Id] = payload;
    DispatchInputBegin(payload);
}

void BrimoInput::Move(InputPayload payload) {
    if (mousePressedDetailsDictionary.contains(payload.Id)) DispatchInputMove(payload);
}

void BrimoTouchInput::ProcessInput() {
    for (const Touch& touch : Input::Touches()) {
        if (EventSystem::IsPointerOverUI(touch.position)) return;
        const InputPayload payload{InputPayload::InputType::TOUCH, touch.fingerId, touch.position};
        if (touch.phase == TouchPhase::Ended) End(touch, payload);
        if (touch.phase == TouchPhase::Began) Begin(payload);
        if (touch.phase == TouchPhase::Moved) Move(payload);
    }
}

void BrimoTouchInput::End(const Touch& touch, InputPayload payload) {
    // Removes the press and keeps its details for the tap test. The handle is empty when no press
    // with this id was stored, and the release is then dropped.
    const auto press = mousePressedDetailsDictionary.extract(payload.Id);
    if (!press) return;
    if (FrameRate::IsWithin(press.mapped().time, tapMaxFrameDuration) &&
        FingerRemainedStationary(press.mapped().Position, touch, TapRadius(touch))) {
        // A tap is sent before the end of the same press, not in place of it.
        DispatchTap(payload);
    }
    Log::Debug("touch.radius:{} - touch.radiusVariance:{}", touch.radius, touch.radiusVariance);
    DispatchInputEnd(payload);
}

void BrimoMouseInput::ProcessInput() {
    if (EventSystem::IsPointerOverUI(Input::MousePosition())) return;
    for (int button = 0; button < Input::mouseButtonCount; ++button) {
        const InputPayload payload{InputPayload::InputType::MOUSE, button, Input::MousePosition()};
        // The release comes first, so it closes the earlier press and not one that begins in the
        // same frame.
        if (Input::GetMouseButtonUp(button)) End(payload);
        if (Input::GetMouseButtonDown(button)) Begin(payload);
        if (Input::GetMouseButton(button)) Move(payload);
    }
}

void BrimoMouseInput::End(InputPayload payload) {
    const auto press = mousePressedDetailsDictionary.extract(payload.Id);
    if (!press) return;
    if (FrameRate::IsWithin(press.mapped().time, tapMaxFrameDuration) &&
        MouseRemainedStationary(press.mapped().Position, payload.Position, static_cast<float>(radius))) {
        DispatchTap(payload);
    }
    DispatchInputEnd(payload);
}

}  // namespace Brimo
