#pragma once

#include "debug/widgets/IField.h"
#include "engine/canvas/controls/Dropdown.h"

namespace Brimo {

/// The index chosen in the drop-down list on its object.
class DropdownField : public Component, public IField {
public:
    float GetValue() const override { return static_cast<float>(dDown->GetValue()); }
    void SetValue(float amount) override { dDown->SetValue(Math::TruncateToInt(amount)); }

private:
    void OnWake() override { dDown = GetComponent<Dropdown>(); }

    Ref<Dropdown> dDown;
};

}  // namespace Brimo
