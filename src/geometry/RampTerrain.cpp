/*
 * Puts one shared copy of a material into the top slot of the ramps and lets a single ramp scroll
 * its overlay. The first ramp to start makes the copy and becomes the player; later ones just swap
 * the copy in.
 */
#include "geometry/RampTerrain.h"

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {

constexpr std::size_t topSlot = 2;
constexpr std::string_view overlay = "_OverlayTex";

std::shared_ptr<Material> sharedTopMaterial;
Ref<GameObject> animationPlayer;
const StaticReset reset(sharedTopMaterial, animationPlayer);

}  // namespace

void RampTerrain::DescribeFields(Fields& fields) {
    fields("renderer", renderer);
    fields("speed", speed);
}

void RampTerrain::OnStart() {
    if (!renderer || renderer->sharedMaterials.size() <= topSlot || !renderer->sharedMaterials[topSlot]) {
        Log::Error("The ramp '{}' has no top material", GetName());
        return;
    }
    std::shared_ptr<Material>& top = renderer->sharedMaterials[topSlot];
    // Scrolling then changes this copy and not the material that the ramp was set up with.
    if (!sharedTopMaterial) sharedTopMaterial = top->Copy();
    top = sharedTopMaterial;

    debugThisInstanceHandlesAnimation = !animationPlayer;
    if (animationPlayer) return;
    animationPlayer = &GetGameObject();
    offset = sharedTopMaterial->GetTextureOffset(overlay);
    StartRoutine(Animation());
}

Routine RampTerrain::Animation() {
    while (true) {
        co_await Wait::NextFrame();
        offset.y -= speed * Time::Delta();
        // A drop below 0 wraps by one repeat: -0.02 becomes 0.98.
        if (offset.y < 0.0f) offset.y += 1.0f;
        sharedTopMaterial->SetTextureOffset(overlay, offset);
    }
}

}  // namespace Brimo
