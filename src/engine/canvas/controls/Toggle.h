#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Brimo {

/// A check box.
class Toggle : public Selectable {
public:
    /// Shown while it is on.
    Ref<Graphic> checkmark;
    /// Raised for every real change, by the player or by code.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent&) override;
    void DescribeFields(Fields& fields) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    bool isOn = false;
};

}  // namespace Brimo
