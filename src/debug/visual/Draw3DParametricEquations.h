#pragma once

#include "engine/render/LineRenderer.h"
#include "foundation/util/SceneObjectExtensions.h"

namespace Brimo {

/// Draws a quarter turn that climbs, with the line renderer on its object.
class Draw3DParametricEquations : public Component {
public:
    /// In and out, quadratic and quintic.
    static constexpr float Ease1(float t) { return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f; }
    static constexpr float Ease2(float t) {
        const float u = t < 0.5f ? t : t - 1.0f;
        return 16.0f * u * u * u * u * u + (t < 0.5f ? 0.0f : 1.0f);
    }

private:
    void OnStart() override {
        constexpr int vertexCount = 50;
        LineRenderer& line = SceneObjectExtensions::GetOrAddComponent_<LineRenderer>(GetGameObject());
        line.startWidth = line.endWidth = 0.1f;
        line.positions.clear();
        for (int i = 0; i < vertexCount; ++i) {
            const float angle = static_cast<float>(i) / (vertexCount - 1) * 90.0f * Math::degToRad;
            const float rise = 1.0f - std::cos(angle);
            line.positions.emplace_back(5.0f * rise, 10.0f * rise, 10.0f * std::sin(angle));
        }
    }
};

}  // namespace Brimo
