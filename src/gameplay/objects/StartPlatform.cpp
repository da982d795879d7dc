/*
 * Scrolls a platform's texture by moving the offset of its own material copy each frame.
 */
#include "gameplay/objects/StartPlatform.h"

#include "engine/render/MeshRenderer.h"

namespace Brimo {

void StartPlatform::DescribeFields(Fields& fields) {
    fields("platformRenderer", platformRenderer);
    fields("animationSpeed", animationSpeed);
}

void StartPlatform::OnStart() {
    std::shared_ptr<Material>& slot = platformRenderer->sharedMaterials.at(1);
    // The slot holds a shared material, so scrolling a copy leaves other users of the original
    // still.
    if (slot) slot = animatedMaterial = slot->Copy();
}

void StartPlatform::OnUpdate() {
    textureOffset.y -= Time::Delta() * animationSpeed;
    // Drops whole repeats to keep the offset small and precise: -1.2 becomes -0.2.
    textureOffset.y -= std::trunc(textureOffset.y);
    if (animatedMaterial) animatedMaterial->SetTextureOffset("_MainTex", textureOffset);
}

}  // namespace Brimo
