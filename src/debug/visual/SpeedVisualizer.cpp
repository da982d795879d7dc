/*
 * Shows a speed and its maximum as two bars scaled against a limit. The static calls reach the
 * instance that started last, and `Set` stores all three numbers before it redraws.
 */
#include "debug/visual/SpeedVisualizer.h"

namespace Brimo {

void SpeedVisualizer::OnStart() {
    instance = this;
    UpdateDisplay();
}

void SpeedVisualizer::Set(float speed, float speedMax, float speedLimit) {
    if (!instance) return;
    instance->speed = speed;
    instance->speedMax = speedMax;
    instance->speedLimit = speedLimit;
    instance->UpdateDisplay();
}

void SpeedVisualizer::SetActive(bool state) {
    if (instance) instance->GetGameObject().SetActive(state);
}

void SpeedVisualizer::UpdateDisplay() {
    if (speedLimit == 0.0f) return Log::Warning("A speed cannot be shown against a limit of 0");
    // With a speed of 15, a limit of 30 and a size of 300 the bar is 150 wide.
    imageSpeed->GetRectTransform().SetWidth(speed / speedLimit * maxSize);
    imageSpeedMax->GetRectTransform().SetWidth(speedMax / speedLimit * maxSize);
    labelSpeed->text = fmt::format("{:.2f} / {:.2f}", speed, speedMax);
    labelSpeedLimit->text = fmt::format("limit: {:.2f}", speedLimit);
    imageSpeedMax->color = colorSpeedMax;
    // Below the maximum the colour blends by speed / speedMax; from the maximum on it depends on
    // the limit alone.
    if (speed < speedMax) {
        imageSpeed->color =
            Math::Lerp(colorSpeedFrom, colorSpeedTo, Math::InverseLerp(0.0f, speedMax, speed));
    } else {
        imageSpeed->color = speed < speedLimit ? colorSpeedMax : colorSpeedLimit;
    }
}

}  // namespace Brimo
