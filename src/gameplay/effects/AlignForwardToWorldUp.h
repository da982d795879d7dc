#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Points its object's forward at the sky, however the parent leans. In play it acts once and is gone.
class AlignForwardToWorldUp : public Component {
public:
    bool RunsInEditMode() const override { return true; }

private:
    void OnUpdate() override {
        const Transform* const parent = GetTransform().GetParent();
        const Vec3 lean = parent ? Math::ProjectOnPlane(parent->Up(), Dir::up) : Vec3();
        GetTransform().SetRotation(Math::LookRotation(Dir::up, lean));
        if (!Scene::IsEditMode()) Scene::Destroy(this);
    }
};

}  // namespace Brimo
