#pragma once

#include "engine/render/ActiveList.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

enum class LightShadows { None, Hard };

/// A sun that shines along its forward axis. Each camera uses one: of those whose mask shares a layer with
/// its own, the one with the fewest layers, and among equals the one enabled last.
class Light : public Component {
public:
    Color color = Colors::white;
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Hard;
    /// How much of this light a shadow takes away, 0..1.
    float shadowStrength = 1.0f;
    LayerMask cullingMask = allLayers;

    void DescribeFields(Fields& fields) override {
        fields("color", color);
        fields("intensity", intensity);
        fields("shadows", shadows);
        fields("shadowStrength", shadowStrength);
        fields("cullingMask", cullingMask);
    }
    bool RunsInEditMode() const override { return true; }

private:
    void OnEnable() override { ActiveList<Light>::Add(*this); }
    void OnDisable() override { ActiveList<Light>::Remove(*this); }
};

}  // namespace Brimo
