#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Keeps its object where the target is, without turning it.
class TransformSynchronizer : public Component {
public:
    Ref<Transform> target;

private:
    void OnLateUpdate() override {
        if (target) return GetTransform().SetPosition(target->GetPosition());
        Log::Warning("'{}' has nothing to follow", GetName());
        SetEnabled(false);
    }
};

}  // namespace Brimo
