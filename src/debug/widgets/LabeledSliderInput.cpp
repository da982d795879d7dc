/*
 * Keeps a slider, a text field and one stored number in step. Typed text is parsed, clamped and
 * passed to `SetValue`, while a slide goes straight to `OnSliderValueChanged`, which both ways
 * share.
 */
#include "debug/widgets/LabeledSliderInput.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Strings.h"

namespace Brimo {

void LabeledSliderInput::OnWake() {
    sliderElement->OnValueChanged.Add(this, &LabeledSliderInput::OnSliderValueChanged);
    inputFieldElement->OnEndEdit.Add(this, &LabeledSliderInput::OnInputFieldEndEdit);
    sliderElement->wholeNumbers = useWholeNumbers;
    sliderElement->SetRange(minValue, maxValue);
    inputFieldElement->contentType =
        useWholeNumbers ? InputField::ContentType::Integer : InputField::ContentType::Decimal;
    labelElement->text = labelName;
}

void LabeledSliderInput::SetValue(float amount) {
    OnSliderValueChanged(amount);
    sliderElement->SetValue(amount);
}

void LabeledSliderInput::OnSliderValueChanged(float amount) {
    value = amount;
    inputFieldElement->SetText(fmt::format("{}", amount));
}

void LabeledSliderInput::OnInputFieldEndEdit(const std::string& text) {
    const float typed = Strings::ParseFloat(text).value_or(0.0f);
    // Text that is no number counts as 0 before the clamp: in a range of 2 to 5, "abc" gives 2 and
    // "9" gives 5. NaN is replaced first because it compares false with both bounds.
    SetValue(Math::Clamp(std::isnan(typed) ? 0.0f : typed, minValue, maxValue));
}

}  // namespace Brimo
