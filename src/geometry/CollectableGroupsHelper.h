#pragma once

#include <memory>

#include "geometry/CollectableGroups.h"

namespace Brimo {

class Material;

/// The materials that tell collectable groups apart: the resources "Materials/CollectableGroup0" to "4",
/// and "Materials/CollectableGroupDefault" for any other index. A missing one gives null.
namespace CollectableGroupsHelper {

/// Loads the materials, once. The functions below see to it.
void Init();

std::shared_ptr<Material> GetMaterialForGroup(int groupIndex);
std::shared_ptr<Material> GetMaterialForGroup(CollectableGroups group);

/// A disabled group is drawn faintly.
void SetEnabled(int groupIndex, bool state);
void SetEnabled(CollectableGroups group, bool state);
void EnableAll();

}  // namespace CollectableGroupsHelper
}  // namespace Brimo
