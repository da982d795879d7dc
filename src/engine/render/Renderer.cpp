/*
 * Manages the material slots that renderers share, and links renderers that build their triangles
 * each frame to the list of batch sources. Asking for a renderer's own materials swaps shared ones
 * for copies, which `ownMaterials` remembers so that the next call does not copy them again.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"

namespace Brimo {

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

const Renderer::Materials& Renderer::GetMaterials() {
    for (auto& slot : sharedMaterials) MakeOwn(slot);
    return sharedMaterials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (!sharedMaterials.empty()) MakeOwn(sharedMaterials.front());
    return GetSharedMaterial();
}

void Renderer::MakeOwn(std::shared_ptr<Material>& slot) {
    if (!slot || std::ranges::count(ownMaterials, slot) > 0) return;
    // Copies held by nothing but this list have left their slots and are let go before another is
    // added.
    std::erase_if(ownMaterials, [](const auto& material) { return material.use_count() == 1; });
    // Two slots with the same shared material each get a copy of their own.
    slot = ownMaterials.emplace_back(slot->Copy());
}

void Renderer::DescribeFields(Fields& fields) {
    fields("sharedMaterials", sharedMaterials);
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
    fields("sortingOrder", sortingOrder);
}

const Material* BatchRenderer::FirstMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

void BatchRenderer::OnEnable() {
    ActiveList<BatchSource>::Add(*this);
}

void BatchRenderer::OnDisable() {
    ActiveList<BatchSource>::Remove(*this);
}

std::optional<BatchSource::Placement> BatchRenderer::PlaceFor(const Camera* camera) {
    // A null camera gets no placement; `ParticleSystem::AddBatches` relies on having one, as it
    // reads the camera's axes.
    if (!camera || !GetGameObject().IsInLayers(camera->cullingMask)) return std::nullopt;
    const Bounds bounds = GetBounds();
    if (!camera->GetFrustum().Touches(bounds)) return std::nullopt;
    return Placement{sortingOrder, bounds.Center()};
}

}  // namespace Brimo
