/*
 * Declares a numeric field whose slider and text box share one value; its elements and label must
 * be set before it wakes.
 */
#pragma once

#include "debug/widgets/IField.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

class InputField;
class Slider;
class Text;

/// A number that can be slid or typed.
class LabeledSliderInput : public Component, public IField {
public:
    Ref<Slider> sliderElement;
    Ref<InputField> inputFieldElement;
    Ref<Text> labelElement;
    std::string labelName;
    // The slider takes the range on waking, but typed numbers are held to the fields as they are
    // then. `SetValue` does not clamp.
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool useWholeNumbers = false;

    float GetValue() const override { return value; }
    void SetValue(float amount) override;

private:
    void OnWake() override;
    void OnSliderValueChanged(float amount);
    void OnInputFieldEndEdit(const std::string& text);

    float value = 0.0f;
};

}  // namespace Brimo
