#pragma once

#include <optional>

#include "ui/angled/UIAngledImage.h"

namespace Brimo {

/// One cell of a `UnitBar`.
class Unit : public Component {
public:
    /// At every toggle of any cell's blink, with whether it is now on.
    static inline Event<bool> OnUnitBlink;

    Ref<UIAngledImage> rend;

    void SetColor(Color targetColor) { rend->SetColor(targetColor); }
    /// Does nothing while the cell is inactive.
    void SetBlinking(bool blinking, std::optional<Color> offColor = {}, std::optional<Color> onColor = {},
                     float interval = 0.5f);
    void StopChangeColorRoutine() { StopRoutine(blink); }

    void DescribeFields(Fields& fields) override { fields("rend", rend); }

private:
    Routine DoChangeColor(Color onColor, Color offColor, float interval);

    bool turnedOn = true;
    RoutineRef blink;
};

}  // namespace Brimo
