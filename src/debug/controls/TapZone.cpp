/*
 * Turns the pointer's press and release into a tap, a miss or nothing.
 */
#include "debug/controls/TapZone.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Brimo {

bool TapZone::IsTapPositionInTheZone(Vec2 position) {
    const Vec2 screen = Screen::Size();
    // On a screen of 1000 by 500 this is x between 400 and 600 and y above 450.
    return position.x > 0.4f * screen.x && position.x < 0.6f * screen.x && position.y > 0.9f * screen.y;
}

TapZone::Outcome TapZone::Update() {
    if (Application::IsEditor())
        return Follow(Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    if (Input::Touches().size() != 1) return Outcome::Nothing;
    const Touch& touch = Input::Touches().front();
    return Follow(touch.position, touch.phase == TouchPhase::Began, touch.phase == TouchPhase::Ended);
}

TapZone::Outcome TapZone::Follow(Vec2 position, bool begins, bool ends) {
    const bool isInZone = IsTapPositionInTheZone(position);
    if (begins) clickStartedInTheZone = isInZone;
    // The exchange uses up the start, so a release counts once. A press outside was already a
    // miss, and its release gives nothing.
    if (ends && std::exchange(clickStartedInTheZone, false)) return isInZone ? Outcome::Tap : Outcome::Miss;
    return begins && !isInZone ? Outcome::Miss : Outcome::Nothing;
}

}  // namespace Brimo
