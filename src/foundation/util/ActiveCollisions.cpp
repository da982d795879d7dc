/*
 * Keeps the list of current contacts, one entry per collider, for its owner to query by layer or
 * tag. The owner reports contacts as they begin and end. Entries whose game object is null stay
 * stored until their collider is removed, and the queries pass over them.
 */
#include "foundation/util/ActiveCollisions.h"

#include "foundation/util/SceneObjectExtensions.h"

namespace Brimo {

bool ActiveCollisions::TryToAddCollision(const Collision& collision, bool forceUpdate) {
    const auto stored = std::ranges::find(collisions, collision.collider, &Collision::collider);
    if (stored == collisions.end()) {
        collisions.push_back(collision);
        return true;
    }
    // For a known collider, forceUpdate both replaces the stored contact and decides the result.
    // Without it the older contact stays and the answer is false.
    if (forceUpdate) *stored = collision;
    return forceUpdate;
}

bool ActiveCollisions::TryToRemoveCollisionCollider(const Ref<Collider>& collider) {
    const auto stored = std::ranges::find(collisions, collider, &Collision::collider);
    if (stored == collisions.end()) return false;
    collisions.erase(stored);
    return true;
}

void ActiveCollisions::GetCollisionsWithLayerMask(LayerMask layerMask,
                                                  std::vector<Collision>& collisionHolder) const {
    // The caller's vector is emptied first, so it can be reused from call to call without old
    // results showing up.
    collisionHolder.clear();
    for (const Collision& collision : collisions) {
        if (collision.gameObject && IsInLayerMask_(*collision.gameObject, layerMask))
            collisionHolder.push_back(collision);
    }
}

bool ActiveCollisions::HasCollisionWithTag(std::string_view tag) const {
    return std::ranges::any_of(collisions, [&](const Collision& collision) {
        return collision.gameObject && collision.gameObject->tag == tag;
    });
}

void ActiveCollisions::DebugLogContacts() {
    std::string output = collisions.empty() ? "[NONE]" : "";
    for (const Collision& collision : collisions) {
        if (collision.gameObject) output += "[" + collision.gameObject->name + "]     ";
    }
    // Logs when the text differs from that of the last call, so an unchanged set of contacts does
    // not fill the log every frame.
    if (output != oldDebugOutput) Log::Info("{}at frame:{}", output, Time::FrameCount());
    oldDebugOutput = std::move(output);
}

}  // namespace Brimo
