#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// The one `T` of the process: made on first use, on an object named after it that survives scene loads.
template <class T>
T& PersistentInstance() {
    static Ref<T> instance;
    if (instance) return *instance;
    const std::string name = TypeName(typeid(T));
    instance = Scene::FindComponent<T>();
    if (instance) {
        Log::Warning(
            "A {} object already exists in this scene - you should never have more than one per scene!",
            name);
    } else {
        instance = GameObject::Create(name).AddComponent<T>();
    }
    instance->GetGameObject().SurviveSceneLoads();
    return *instance;
}

}  // namespace Brimo
