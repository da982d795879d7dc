#pragma once

#include "engine/render/Renderer.h"

namespace Brimo {

/// Scrolls the overlay on a ramp's top. All ramps share one material, which the first to start drives.
class RampTerrain : public Component {
public:
    Ref<Renderer> renderer;
    float speed = 1.0f;  ///< Texture repeats a second.
    bool debugThisInstanceHandlesAnimation = false;

    void DescribeFields(Fields& fields) override;

private:
    void OnStart() override;
    Routine Animation();

    Vec2 offset;
};

}  // namespace Brimo
