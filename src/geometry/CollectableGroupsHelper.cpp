/*
 * Hands out one shared material per collectable group and shows a group as enabled or disabled
 * through the alpha of that material, which affects whatever draws with it. Every lookup ends in
 * the `int` overload of `GetMaterialForGroup`, which loads the materials on first use into statics
 * of this file.
 */
#include "geometry/CollectableGroupsHelper.h"

#include "engine/assets/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"

namespace Brimo::CollectableGroupsHelper {
namespace {

constexpr float disabledAlpha = 0.2f;

bool initialized = false;
std::shared_ptr<Material> defaultMaterial;
std::array<std::shared_ptr<Material>, collectableGroupCount> materials;
// The flag is registered along with the materials: if they were cleared while it stayed set,
// `Init` would not load them again.
const StaticReset reset(initialized, defaultMaterial, materials);

}  // namespace

void Init() {
    // Set before loading, so a material that was not found is not looked for again on later calls.
    if (std::exchange(initialized, true)) return;
    const std::string path = "Materials/CollectableGroup";
    defaultMaterial = Resources::Load<Material>(path + "Default");
    for (std::size_t i = 0; i < materials.size(); ++i)
        materials[i] = Resources::Load<Material>(path + std::to_string(i));
}

std::shared_ptr<Material> GetMaterialForGroup(int groupIndex) {
    Init();
    return groupIndex >= 0 && groupIndex < collectableGroupCount ? materials[groupIndex] : defaultMaterial;
}

std::shared_ptr<Material> GetMaterialForGroup(CollectableGroups group) {
    return GetMaterialForGroup(static_cast<int>(group));
}

void SetEnabled(int groupIndex, bool state) {
    if (const auto material = GetMaterialForGroup(groupIndex)) {
        // Replaces the alpha and keeps the colour, so repeated calls do not fade it further.
        material->SetColor("_Color", material->GetColor().WithAlpha(state ? 1.0f : disabledAlpha));
    }
}

void SetEnabled(CollectableGroups group, bool state) {
    SetEnabled(static_cast<int>(group), state);
}

void EnableAll() {
    // One past the groups reaches the default material.
    for (int i = 0; i <= collectableGroupCount; ++i) SetEnabled(i, true);
}

}  // namespace Brimo::CollectableGroupsHelper
