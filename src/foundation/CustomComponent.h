#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// The base of the game's scene components.
class CustomComponent : public Component {
public:
    /// The cached transform: the component's own, unless another was set and still exists.
    Transform& transform() const {
        if (!_transform) _transform = GetTransform();
        return _transform ? *_transform : GetTransform();
    }
    void SetTransform(Ref<Transform> value) { _transform = value; }

    /// Freezes game time, to look at the scene as it stands. Only the editor's play mode allows it.
    static void DebugBreak();

private:
    mutable Ref<Transform> _transform;
};

}  // namespace Brimo
