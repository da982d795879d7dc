/*
 * Finds the child "Arrow" of the level object and reads its world pose, giving nothing if either
 * is missing.
 */
#include "level/items/LevelPointItem.h"

namespace Brimo {

Ref<Transform> LevelPointItem::Arrow() {
    const Ref<GameObject> object = LevelObject();
    return object ? object->GetTransform().Find("Arrow") : Ref<Transform>();
}

std::optional<OrientedPoint> LevelPointItem::ArrowPose() {
    const Ref<Transform> arrow = Arrow();
    if (!arrow) return std::nullopt;
    return OrientedPoint{arrow->GetPosition(), arrow->GetRotation()};
}

std::optional<OrientedPoint> LevelPointItem::TakeArrow() {
    // Copied first, since the arrow's transform goes with its object.
    const std::optional<OrientedPoint> pose = ArrowPose();
    if (pose) Scene::DestroyImmediate(Arrow()->GetGameObject());
    return pose;
}

}  // namespace Brimo
