#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class Material;
class MeshRenderer;

/// Scrolls the texture in material slot 1 of the platform that a run starts on.
class StartPlatform : public Component {
public:
    Ref<MeshRenderer> platformRenderer;
    float animationSpeed = 1.0f;  ///< Texture repeats a second.

    void DescribeFields(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<Material> animatedMaterial;
    Vec2 textureOffset;
};

}  // namespace Brimo
