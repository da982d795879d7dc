#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// The contacts that an object has now: one for each collider, in the order in which they began.
class ActiveCollisions {
public:
    int GetCollisionsCount() const { return static_cast<int>(collisions.size()); }
    const std::vector<Collision>& GetCollisions() const { return collisions; }

    /// Whether it was stored. A collider that is listed keeps its old record unless `forceUpdate`.
    bool TryToAddCollision(const Collision& collision, bool forceUpdate);
    bool TryToRemoveCollision(const Collision& collision) {
        return TryToRemoveCollisionCollider(collision.collider);
    }
    bool TryToRemoveCollisionCollider(const Ref<Collider>& collider);
    void RemoveAllCollisions() { collisions.clear(); }

    /// These two pass over contacts whose object is gone. `collisionHolder` is emptied first.
    void GetCollisionsWithLayerMask(LayerMask layerMask, std::vector<Collision>& collisionHolder) const;
    bool HasCollisionWithTag(std::string_view tag) const;

    /// Logs the names of what is touched, when they have changed.
    void DebugLogContacts();

private:
    std::vector<Collision> collisions;
    std::optional<std::string> oldDebugOutput;
};

}  // namespace Brimo
