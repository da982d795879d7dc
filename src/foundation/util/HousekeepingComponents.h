#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/util/TransformExtensions.h"

namespace Brimo {

/// Marks an object that is only there for authoring.
class DestroyOnAwake : public Component {
    void OnWake() override { Scene::Destroy(GetGameObject()); }
};

/// Keeps its object through scene loads.
class DontDestroyScript : public Component {
    void OnStart() override { GetGameObject().SurviveSceneLoads(); }
};

/// Turns its object about its own axes.
class SceneObjectRotator : public Component {
public:
    Vec3 speed;  ///< Degrees a second.

    void DescribeFields(Fields& fields) override { fields("speed", speed); }

private:
    void OnUpdate() override { GetTransform().Rotate(Math::Euler(speed * Time::Delta())); }
};

/// Puts its object at its parent's origin, then leaves.
class ResetTransformOnAwake : public Component {
    void OnWake() override {
        TransformExtensions::Reset_(GetTransform());
        Scene::Destroy(this);
    }
};

}  // namespace Brimo
