/*
 * Lists the fields of a collectable under fixed names, and gives the placeholder the material of
 * its group. The placeholder's list begins with the base's, so a field added there reaches both.
 */
#include "gameplay/objects/Collectable.h"

#include "engine/render/MeshRenderer.h"
#include "geometry/CollectableGroupsHelper.h"

namespace Brimo {

void Collectable::DescribeFields(Fields& fields) {
    fields("type", type);
    fields("trigger", trigger);
    fields("container", container);
    fields("rotateSpeed", rotateSpeed);
}

void CollectableDummy::SetAppearanceForGroup(CollectableGroups group) {
    renderer->SetSharedMaterial(CollectableGroupsHelper::GetMaterialForGroup(group));
}

void CollectableDummy::DescribeFields(Fields& fields) {
    Collectable::DescribeFields(fields);
    fields("renderer", renderer);
}

}  // namespace Brimo
