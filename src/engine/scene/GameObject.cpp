/*
 * Creates scene objects, keeps their activity flags in step with the hierarchy and takes them
 * apart again. A change of activity runs in two passes: the flags of the subtree are settled and
 * the components it reaches collected, and only then do those components catch up, so their
 * callbacks see the new flags throughout. Destruction starts with the same passes, then retires
 * the components and hands each object to the scene, which keeps the memory until it frees its
 * dead.
 */
#include "engine/scene/GameObject.h"

#include <deque>

namespace Brimo {

GameObject& GameObject::Create(std::string name, Transform* parent, const ComponentType& transformKind) {
    if (parent && !parent->IsAlive()) throw DeadReference("The parent of '" + name + "' is destroyed");
    GameObject& object = Scene::Adopt(std::make_unique<GameObject>());
    object.name = std::move(name);
    // Goes through `Attach`, not `AddComponent`, so the transform takes the first slot but does
    // not catch up until its parent and the flags are set.
    object.transform = &dynamic_cast<Transform&>(object.Attach(transformKind));
    object.transform->Attach(parent);
    // Holds back only a root made during a scene build; a child follows its parent's flag instead.
    object.isUnderConstruction = !parent && Scene::isBuilding;
    object.RefreshActivity();
    return object;
}

GameObject& GameObject::Build(std::string name, const Builder& builder, Transform* parent,
                              const ComponentType& transformKind) {
    GameObject& object = Create(std::move(name), parent, transformKind);
    // Remembers whether a scene build already holds this root, so that finishing here does not
    // wake it before the rest of the scene.
    const bool isHeldByScene = std::exchange(object.isUnderConstruction, true);
    object.RefreshActivity();
    try {
        builder(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    object.isUnderConstruction = isHeldByScene;
    object.RefreshActivity();
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    Ref<GameObject> found;
    Scene::VisitActive([&](GameObject& object) {
        // The visit cannot stop early, so `!found` is what keeps the first match.
        if (!found && object.name == name) found = object;
    });
    return found;
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    Scene::VisitActive([&](GameObject& object) {
        if (object.tag == tag) found.push_back(object);
    });
    return found;
}

void GameObject::SetLayer(int newLayer) {
    // The mask is 0 just for layers out of range, such as -1 or 32.
    if (MaskOfLayer(newLayer) == 0) throw std::out_of_range(fmt::format("There is no layer {}", newLayer));
    layer = newLayer;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) RefreshActivity();
}

Component& GameObject::AddComponent(const ComponentType& type) {
    if (isBeingDestroyed) throw DeadReference("Added a component to the destroyed object '" + name + "'");
    Component& component = Attach(type);
    component.CatchUp();
    return component;
}

void GameObject::VisitHierarchy(bool includeInactive, const std::function<void(GameObject&)>& visit) const {
    visit(transform->GetGameObject());
    for (const Transform* child : transform->GetChildren()) {
        const GameObject& object = child->GetGameObject();
        if (includeInactive || object.isActiveSelf) object.VisitHierarchy(includeInactive, visit);
    }
}

Component& GameObject::Attach(const ComponentType& type) {
    // The owner is set after `create` returns, so a component's constructor cannot reach its
    // object yet.
    Component& component = *components.emplace_back(type.create());
    component.owner = this;
    component.componentType = &type;
    return component;
}

namespace {

/// Lists of the components that a change of activity reaches, kept for the next change so that switching
/// objects on and off in play allocates nothing. A callback may switch another object, one level deeper.
class AffectedLists {
public:
    /// The list for one change, empty, for as long as it lives.
    class Lease {
    public:
        Lease() : list(Take()) {}
        Lease(const Lease&) = delete;
        ~Lease() {
            // Clearing keeps the capacity for the next change at this depth.
            list.clear();
            --depth;
        }

        std::vector<Ref<Component>>& list;
    };

private:
    static std::vector<Ref<Component>>& Take() {
        if (depth == lists.size()) lists.emplace_back();
        // An outer change takes list 0 and leaves depth at 1; a change made by one of its
        // callbacks takes list 1. Leases end in reverse order, which brings depth back to 0.
        return lists[depth++];
    }

    /// A deque, so that a deeper change leaves the lists of those above it in place.
    static inline std::deque<std::vector<Ref<Component>>> lists;
    static inline std::size_t depth = 0;
};

}  // namespace

void GameObject::RefreshActivity() {
    const AffectedLists::Lease affected;
    UpdateActivityFlags(affected.list);
    CatchUp(affected.list);
}

void GameObject::UpdateActivityFlags(std::vector<Ref<Component>>& affected) {
    const Transform* const parent = transform->GetParent();
    const bool active = isActiveSelf && !isUnderConstruction && !isBeingDestroyed &&
                        (!parent || parent->GetGameObject().isActiveInHierarchy);
    // Descendants depend on this object only through this flag, so if it stays the same, the
    // subtree needs no visit.
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const Transform* child : transform->GetChildren())
        child->GetGameObject().UpdateActivityFlags(affected);
}

void GameObject::CatchUp(const std::vector<Ref<Component>>& affected) {
    for (const Ref<Component>& component : affected) {
        // An earlier callback may have destroyed this component; its reference then tests false.
        if (component) component->CatchUp();
    }
}

void GameObject::Destroy() {
    // Set before any callback runs, so a callback that destroys this object again returns here.
    if (std::exchange(isBeingDestroyed, true)) return;
    RefreshActivity();
    // Everything in the hierarchy hears of the end while all of it can still be used.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(true)) {
        if (component) component->Retire();
    }
    // One of those callbacks may have destroyed an ancestor, and this object with it.
    if (!IsAlive()) return;
    transform->Detach();
    VisitHierarchy(true, [](GameObject& object) {
        object.isBeingDestroyed = true;
        for (const auto& component : object.components) component->Expire();
        // Released objects stay allocated in the scene's dead list, so the walk can go on to their
        // children.
        Scene::Release(Scene::Disown(object));
    });
}

void GameObject::DestroyComponent(Component& component) {
    if (&component == transform) throw std::logic_error("A transform is destroyed only with its object");
    component.Retire();
    if (!component.IsAlive()) return;
    // Looked up only after `Retire`, whose callbacks may have added or removed components and
    // moved the slots.
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Scene::Release(std::move(*slot));
    components.erase(slot);
}

}  // namespace Brimo
