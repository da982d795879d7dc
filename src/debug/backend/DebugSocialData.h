/*
 * Holds a made-up platform user and answers questions about it through static functions that read
 * one shared instance. `AllowOnLive` has to be called before `OnStart` runs, because that is where
 * the component either becomes the instance or is destroyed.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// A pretended platform identity. It removes itself when it starts, unless it was allowed to stay.
class DebugSocialData : public Component {
public:
    bool debugIsAuthenticated = true;
    std::string debugUserId = "debugUserId";
    std::string debugUserName = "debugUserName";

    static bool isActive() { return static_cast<bool>(instance); }
    // Without an instance this is false, while `userId` and `userName` return no value.
    static bool userIsAuthenticated() { return instance && instance->debugIsAuthenticated; }
    static std::optional<std::string> userId() {
        return instance ? std::optional(instance->debugUserId) : std::nullopt;
    }
    static std::optional<std::string> userName() {
        return instance ? std::optional(instance->debugUserName) : std::nullopt;
    }

    void AllowOnLive() { allowOnLive = true; }

private:
    void OnStart() override {
        if (allowOnLive) {
            instance = this;
        } else {
            // Destroys the whole game object, so other components on it go too.
            Scene::Destroy(GetGameObject());
        }
    }

    static inline constinit Ref<DebugSocialData> instance;
    bool allowOnLive = false;
};

}  // namespace Brimo
