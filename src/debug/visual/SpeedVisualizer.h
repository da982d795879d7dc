#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Brimo {

/// A bar that shows a speed against a maximum and a limit. The static calls do nothing without one.
class SpeedVisualizer : public Component {
public:
    Ref<Image> imageSpeed, imageSpeedMax, imageSpeedLimit;
    Ref<Text> labelSpeed, labelSpeedLimit;
    Color colorSpeedFrom = Colors::white;
    Color colorSpeedTo = Colors::red;
    Color colorSpeedMax = Colors::blue;
    Color colorSpeedLimit = Colors::yellow;
    float speed = 1.0f;
    float speedMax = 10.0f;
    float speedLimit = 30.0f;
    /// The width that stands for the limit.
    float maxSize = 300.0f;

    static void Set(float speed, float speedMax, float speedLimit);
    static void SetActive(bool state);
    void UpdateDisplay();

private:
    void OnStart() override;

    static inline constinit Ref<SpeedVisualizer> instance;
};

}  // namespace Brimo
