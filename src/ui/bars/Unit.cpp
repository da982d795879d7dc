/*
 * Blinks a cell by a routine that swaps its two colours until it is stopped.
 */
#include "ui/bars/Unit.h"

namespace Brimo {

void Unit::SetBlinking(bool blinking, std::optional<Color> offColor, std::optional<Color> onColor,
                       float interval) {
    if (!GetGameObject().IsActiveInHierarchy()) return;
    const Color off = offColor.value_or(Colors::black);
    const Color on = onColor.value_or(Colors::white);
    // The old routine ends first, so that two never toggle the same cell.
    StopChangeColorRoutine();
    SetColor(blinking ? on : off);
    if (blinking) blink = StartRoutine(DoChangeColor(on, off, interval));
}

Routine Unit::DoChangeColor(Color onColor, Color offColor, float interval) {
    while (true) {
        // The wait comes first because `SetBlinking` has already set the opening colour.
        co_await Wait::Seconds(interval);
        turnedOn = !turnedOn;
        SetColor(turnedOn ? onColor : offColor);
        OnUnitBlink.Raise(turnedOn);
    }
}

}  // namespace Brimo
