/*
 * Fills a container with a collectable of a given type, and destroys it again either immediately
 * or through the scene's ordinary destroy.
 */
#include "gameplay/objects/CollectableContainer.h"

#include "foundation/resources/ResourceHandler.h"

namespace Brimo {

void CollectableContainer::LoadCollectable(CollectableTypes collectableType) {
    collectable = ResourceHandler::LoadCollectable(collectableType);
    if (!collectable) return;
    Transform& held = collectable->GetTransform();
    // Parenting comes first: the zero position and unit scale below are local, so they put the
    // collectable exactly on the container.
    held.SetParent(&GetTransform(), Keep::LocalPose);
    held.SetLocalPosition({});
    held.SetLocalRotation({});
    held.SetLocalScale(Vec3(1.0f));
}

void CollectableContainer::DestroyCollectable(bool immediate) {
    // An empty container is only logged.
    if (!collectable) return Log::Info("CollectableContainer->DestroyCollectable: no collectable found");
    GameObject& held = collectable->GetGameObject();
    immediate ? Scene::DestroyImmediate(held) : Scene::Destroy(held);
}

void CollectableContainer::DescribeFields(Fields& fields) {
    fields("collectableGroup", collectableGroup);
    fields("collectable", collectable);
}

}  // namespace Brimo
