#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo::BrimoOld {

/// The `T` on the scene object of that name, looked up again whenever it is gone. Unset when there is none.
template <class T>
Ref<T> FindNamedInstance(std::string_view objectName) {
    static constinit Ref<T> instance;
    if (!instance) {
        if (const Ref<GameObject> parentObject = GameObject::Find(objectName))
            instance = parentObject->GetComponent<T>();
    }
    return instance;
}

}  // namespace Brimo::BrimoOld
