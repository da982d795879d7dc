#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Brimo {

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr int layerCount = 32;
inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOfLayer(int layer) {
    return layer >= 0 && layer < layerCount ? LayerMask{1} << layer : 0;
}

/// A named node of the scene that carries components. The scene owns it; hold a `Ref` to keep it.
class GameObject final : public Object {
public:
    /// Fills an object that is still asleep with components and children.
    using Builder = std::function<void(GameObject&)>;

    std::string name;
    std::string tag;

    /// A new object at its parent's origin. Components added to an active object wake at once.
    template <std::derived_from<Transform> TransformKind = Transform>
    static GameObject& Create(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, ComponentType::Of<TransformKind>());
    }
    static GameObject& Create(std::string name, Transform* parent, const ComponentType& transformKind);

    /// A new object whose whole hierarchy is built and wired before any of it wakes.
    static GameObject& Build(std::string name, const Builder& builder, Transform* parent = nullptr,
                             const ComponentType& transformKind = ComponentType::Of<Transform>());

    /// A copy of the hierarchy and its fields, named "<name>(Clone)", with the same local pose. References
    /// into the hierarchy point into the copy; assets are shared.
    GameObject& Clone(Transform* parent = nullptr);

    /// The first active object of that name, in hierarchy order.
    static Ref<GameObject> Find(std::string_view name);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

    Transform& GetTransform() const { return *transform; }
    /// A new child on the same layer.
    template <std::derived_from<Transform> TransformKind = Transform>
    GameObject& AddChild(std::string childName) {
        GameObject& child = Create<TransformKind>(std::move(childName), transform);
        child.layer = layer;
        return child;
    }

    int GetLayer() const { return layer; }
    /// Throws for a layer outside 0..31.
    void SetLayer(int newLayer);
    bool IsInLayers(LayerMask mask) const { return (mask & MaskOfLayer(layer)) != 0; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* const found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }
    /// Searches this object, then its descendants depth first, without those that are switched off.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found = GetComponent<T>();
        for (const Transform* child : transform->GetChildren()) {
            if (found) break;
            const GameObject& object = child->GetGameObject();
            if (includeInactive || object.isActiveSelf)
                found = object.GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        VisitHierarchy(includeInactive, [&](GameObject& object) { object.AppendComponents(found); });
        return found;
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (const Ref<T> found = GetComponent<T>()) return found;
        return transform->GetParent() ? transform->GetParent()->GetComponentInParent<T>() : Ref<T>();
    }

    /// All components in the order they were added, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Visits this object and its descendants, parents first. `visit` must not change the hierarchy.
    void VisitHierarchy(bool includeInactive, const std::function<void(GameObject&)>& visit) const;

    /// Calls an engine callback on every component that has woken, enabled or not. Allocates nothing.
    template <class... Parameters, class... Args>
    void Notify(void (Component::*callback)(Parameters...), Args&&... args) {
        for (std::size_t i = 0; i < components.size() && IsAlive(); ++i) {
            Component* const component = components[i].get();
            if (component->IsAwake() && component->MayRun())
                Log::Guarded([&] { (component->*callback)(args...); });
            // A component that was destroyed meanwhile has moved the rest up.
            if (i < components.size() && components[i].get() != component) --i;
        }
    }

    /// Keeps this object, if it is a root, through scene loads.
    void SurviveSceneLoads() { survivesSceneLoads = true; }

private:
    friend class Scene;
    friend class Transform;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* const match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    Component& Attach(const ComponentType& type);
    /// Passes a change of activity down the hierarchy, then tells the components.
    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Ref<Component>>& affected);
    static void CatchUp(const std::vector<Ref<Component>>& affected);
    void Destroy();
    void DestroyComponent(Component& component);

    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::size_t sceneIndex = 0;
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isUnderConstruction = false;
    bool isBeingDestroyed = false;
    bool survivesSceneLoads = false;
};

inline Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

template <class T>
std::vector<Ref<T>> Scene::FindComponents(bool includeInactive) {
    std::vector<Ref<T>> found;
    for (const Transform* root : roots) {
        const GameObject& object = root->GetGameObject();
        if (!includeInactive && !object.IsActiveInHierarchy()) continue;
        for (const Ref<T>& component : object.GetComponentsInChildren<T>(includeInactive))
            found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> Scene::FindComponent() {
    for (const Transform* root : roots) {
        if (!root->GetGameObject().IsActiveInHierarchy()) continue;
        if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return {};
}

}  // namespace Brimo
