#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// The ears: positioned sounds are heard from the object of the listener that was enabled last.
class AudioListener : public Component {
public:
    /// Unset while there is none, when positioned sounds are not heard.
    static Ref<AudioListener> Current() { return current; }

private:
    void OnEnable() override { current = this; }
    void OnDisable() override {
        if (current.Get() == this) current = nullptr;
    }

    static inline constinit Ref<AudioListener> current;
};

}  // namespace Brimo
