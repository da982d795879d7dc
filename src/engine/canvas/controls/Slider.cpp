/*
 * Keeps a number within a range and shows it through the anchors of fill and handle. Presses and
 * drags become a value in `SlideTo`, and all changes of value pass through `SetValue`.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/render/Camera.h"

namespace Brimo {

void Slider::SetValue(float newValue) {
    // NaN differs even from itself, so it would count as a change every time.
    if (std::isnan(newValue)) return;
    newValue = Math::Clamp(newValue, minValue, maxValue);
    if (wholeNumbers) newValue = Math::Round(newValue);
    const bool isChanged = std::exchange(value, newValue) != newValue;
    // Shown before the event is raised, so listeners find fill and handle up to date.
    ShowValue();
    if (isChanged) OnValueChanged.Raise(newValue);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Fits the old value to the new range: 8 becomes 5 in a range of 0 to 5, and that raises the
    // event.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SlideTo(event);
}

void Slider::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields("fillRect", fillRect);
    fields("handleRect", handleRect);
    fields("wholeNumbers", wholeNumbers);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
}

void Slider::SlideTo(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform* const handleArea = handleRect ? handleRect->GetParentRect() : nullptr;
    const RectTransform& track = handleArea ? *handleArea : RectTransform::Of(*this);
    if (const std::optional<Vec2> point = track.ScreenToLocalPoint(event.position, event.camera.Get())) {
        const Rect span = track.GetRect();
        // On a track from -100 to 100, a pointer at 50 is at 0.75, which is 7.5 in a range of 0 to
        // 10.
        SetValue(Math::Lerp(minValue, maxValue, Math::InverseLerp(span.x, span.Max().x, point->x)));
    }
}

void Slider::ShowValue() {
    const float share = Math::InverseLerp(minValue, maxValue, value);
    if (fillRect)
        fillRect->SetAnchors({0.0f, fillRect->GetAnchorMin().y}, {share, fillRect->GetAnchorMax().y});
    if (handleRect)
        handleRect->SetAnchors({share, handleRect->GetAnchorMin().y}, {share, handleRect->GetAnchorMax().y});
}

}  // namespace Brimo
