/*
 * Lets layer and component helpers be called on an object without naming a namespace. Layer work
 * is passed on to Utils, component lookups go to the object itself, and the form that takes a
 * component forwards to the one that takes its object.
 */
#pragma once

#include "foundation/util/Utils.h"

namespace Brimo {
namespace SceneObjectExtensions {

inline bool IsInLayerMask_(const GameObject& object, LayerMask mask) {
    return Utils::IsInLayerMask(object.GetLayer(), mask);
}

/// The object's own layer too.
inline void ChangeLayerInChildren_(GameObject& object, int newLayer) {
    Utils::SetLayerWithChildren(object.GetTransform(), newLayer);
}

// Looks before it adds, so an object that already has a T does not get a second one.
template <class T>
T& GetOrAddComponent_(GameObject& object) {
    const Ref<T> existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildren_(const GameObject& object, bool includeInactive, bool skipSelf) {
    std::vector<Ref<T>> found = object.GetComponentsInChildren<T>(includeInactive);
    // The search also yields the object's own components, so these are erased again; those of the
    // same type on its children stay.
    if (skipSelf) {
        for (const Ref<T>& own : object.GetComponents<T>()) std::erase(found, own);
    }
    return found;
}

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

template <class T>
T& GetOrAddComponent_(const Component& component) {
    return SceneObjectExtensions::GetOrAddComponent_<T>(component.GetGameObject());
}

}  // namespace ComponentExtensions

// The trailing underscore marks an extension, so these need no qualifier.
using ComponentExtensions::GetOrAddComponent_;
using namespace SceneObjectExtensions;

}  // namespace Brimo
