#pragma once

#include <vector>

#include "ui/bars/Unit.h"

namespace Brimo {

/// A row of cells, the first `value` of them lit. One cell can blink for each of three purposes, and the
/// blinks follow the value. A layout group on the same object lines the cells up.
class UnitBar : public Component {
public:
    /// Copied for every cell. It must lie outside the bar, whose children are all replaced.
    Ref<Unit> unitTemplate;
    Color inactiveColor = Colors::grey;
    Color activeColor = Colors::white;
    Color blinkNextColor = Colors::white;
    Color blinkLastColor = Colors::white;

    void SetNumberOfUnits(int count);
    void AddUnits(int count);
    int GetNumberOfUnits() const { return numUnits; }
    /// For the cells made from now on.
    void SetUnitSize(Vec2 size) { unitSize = size; }
    void SetValue(int newValue);
    int GetValue() const { return value; }

    /// The first unlit cell, the last lit one, and the last of all.
    void BlinkNextUnit(float interval) { StartBlink(next, value, blinkNextColor, interval); }
    void BlinkCurrentUnit(float interval) { StartBlink(current, value - 1, activeColor, interval); }
    void BlinkLastUnit(float interval) { StartBlink(last, numUnits - 1, blinkLastColor, interval); }
    void StopBlinkingNextUnit() { StopBlink(next); }
    void StopBlinkingCurrentUnit() { StopBlink(current); }
    void StopBlinkingLastUnit() { StopBlink(last); }
    void StopBlinking();
    /// Restarts the blinks that are wanted.
    void CheckBlinking();

    void Debug_IncreaseValue() { SetValue((value + 1) % (numUnits + 1)); }
    void Debug_IncreaseNumUnits() { SetNumberOfUnits(numUnits + 1); }

private:
    struct Blink {
        bool isWanted = false;
        Ref<Unit> unit;
    };

    void StartBlink(Blink& blink, int index, Color onColor, float interval);
    void StopBlink(Blink& blink);
    void ClearCell(Blink& blink);

    std::vector<Ref<Unit>> units;
    int numUnits = 5;
    Vec2 unitSize{20.0f};
    int value = 1;
    Blink next, current, last;
};

}  // namespace Brimo
