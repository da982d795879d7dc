/*
 * Hands a step's contact notices to the components of the objects concerned, in the order they
 * were added. `Deliver` passes a notice on for the collider's object, and then for its rigidbody's
 * if that is another one; `Tell` picks the callback by kind. Callbacks may destroy or disable what
 * later notices name, so references are tested just before use.
 */
#include "engine/physics/private/ContactQueue.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Brimo {
namespace {

using Kind = ContactQueue::Kind;

bool IsInPlay(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

/// Most contacts go on for many steps, and most objects do nothing about that.
bool HearsStay(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        return component->GetComponentType().hasCollisionStay;
    });
}

void Tell(GameObject& object, const ContactQueue::Notice& notice) {
    const Collision& collision = notice.collision;
    switch (notice.kind) {
        case Kind::CollisionBegin:
            if (collision.collider) object.Notify(&Component::OnCollisionBegin, collision);
            break;
        case Kind::CollisionStay:
            if (HearsStay(object) && IsInPlay(collision.collider))
                object.Notify(&Component::OnCollisionStay, collision);
            break;
        // Told even if the other collider is gone, so that a component that counts its contacts
        // can count down.
        case Kind::CollisionEnd: object.Notify(&Component::OnCollisionEnd, collision); break;
        case Kind::TriggerBegin:
            // A pick-up that one body has just taken is not there for the next.
            if (IsInPlay(collision.collider)) object.Notify(&Component::OnTriggerBegin, *collision.collider);
            break;
        case Kind::TriggerEnd:
            if (collision.collider) object.Notify(&Component::OnTriggerEnd, *collision.collider);
            break;
    }
}

}  // namespace

void ContactQueue::Deliver() {
    for (std::size_t i = 0; i < notices.size(); ++i) {
        // Copied, and reached by index, because a callback may add notices and so move the
        // vector's contents.
        const Notice notice = notices[i];
        GameObject* const own = notice.collider ? &notice.collider->GetGameObject() : nullptr;
        if (own) Tell(*own, notice);
        // If the collider is gone, `own` is null and the body's object is still told.
        if (notice.rigidbody && &notice.rigidbody->GetGameObject() != own)
            Tell(notice.rigidbody->GetGameObject(), notice);
    }
    notices.clear();
}

}  // namespace Brimo
