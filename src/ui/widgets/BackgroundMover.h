#pragma once

#include "engine/canvas/Graphic.h"

namespace Brimo {

/// Scrolls the texture of the graphic on its object, through a copy of its material.
class BackgroundMover : public Component {
public:
    Vec2 direction{-1.0f};  ///< Texture units a second.

private:
    void OnStart() override {
        const Ref<Graphic> image = GetComponent<Graphic>();
        material = image->material ? image->material->Copy() : std::make_shared<Material>(Shaders::sprite);
        image->material = material;
        offset = material->GetTextureOffset("_MainTex");
    }
    void OnLateUpdate() override {
        offset += direction * Time::Delta();
        material->SetTextureOffset("_MainTex", offset);
    }

    Vec2 offset;
    std::shared_ptr<Material> material;
};

}  // namespace Brimo
