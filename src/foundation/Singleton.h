#pragma once

#include "foundation/CustomComponent.h"

namespace Brimo {

/// The base of a component `T` that exists once in the scene.
template <class T>
class Singleton : public CustomComponent {
public:
    /// Found on first use. Unset, with an error logged, while the scene has none.
    static Ref<T> Instance() {
        if (!_instance) _instance = Scene::FindComponent<T>();
        if (!_instance) {
            Log::Error("An instance of '{}' is needed in the scene, but there is none.",
                       QualifiedTypeName(typeid(T)));
        }
        return _instance;
    }

private:
    static inline constinit Ref<T> _instance;
};

}  // namespace Brimo
