#pragma once

#include <vector>

#include "engine/canvas/Image.h"

namespace Brimo {

/// Lights the images of its children one after the other.
class LoadingDots : public Component {
public:
    Color colorOff = Colors::grey;
    Color colorOn = Colors::white;
    float sizeOff = 30.0f;
    float sizeOn = 35.0f;
    float interval = 1.0f;  ///< Seconds of game time.
    /// Whether each round has a step with no dot lit.
    bool allOff = true;

private:
    static constexpr double never = -999.0;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void Paint();

    std::vector<Ref<Image>> dots;
    int dotOn = -1;
    double lastTime = never;
};

}  // namespace Brimo
