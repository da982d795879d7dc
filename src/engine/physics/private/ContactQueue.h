#pragma once

#include <vector>

#include "engine/physics/Collision.h"

namespace Brimo {

/// Holds a step's news of contacts until the world is in a fit state for game code to run.
class ContactQueue {
public:
    enum class Kind { CollisionBegin, CollisionStay, CollisionEnd, TriggerBegin, TriggerEnd };

    struct Notice {
        Kind kind;
        Ref<Collider> collider;  ///< Whose objects are told.
        Ref<Rigidbody> rigidbody;
        Collision collision;
    };

    ContactQueue() { notices.reserve(256); }

    void Add(const Notice& notice) { notices.push_back(notice); }
    /// Also delivers what the callbacks add meanwhile.
    void Deliver();

private:
    std::vector<Notice> notices;
};

}  // namespace Brimo
