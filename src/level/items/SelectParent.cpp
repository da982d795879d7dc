/*
 * Removes the marker component when it wakes, and registers its static flag for resetting.
 */
#include "level/items/SelectParent.h"

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {

const StaticReset reset(SelectParent::isActive);

}  // namespace

void SelectParent::OnWake() {
    Scene::DestroyImmediate(this);
}

}  // namespace Brimo
