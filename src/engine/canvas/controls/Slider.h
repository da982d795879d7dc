#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Brimo {

/// A value picked from left to right. Fill and handle are anchored within their own parents, and the
/// handle's parent is the stretch that the pointer slides along.
class Slider : public Selectable, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool wholeNumbers = false;
    /// Raised for every real change, by the player or by code.
    Event<float> OnValueChanged;

    float GetValue() const { return value; }
    /// Clamps to the range, and rounds if only whole numbers are allowed.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { SlideTo(event); }
    void DescribeFields(Fields& fields) override;

private:
    void OnEnable() override { ShowValue(); }
    void SlideTo(const PointerEvent& event);
    void ShowValue();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

}  // namespace Brimo
