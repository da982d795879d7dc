#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// Shrinks what was laid out for a wide screen to fit a narrower one, once, when it wakes.
class TransformAspectScaler : public Component {
public:
    float aspectFrom = 1.777778f;
    float aspectTo = 1.333333f;
    float scaleFrom = 1.0f;
    float scaleTo = 0.75f;
    bool destroyAfter = true;

private:
    void OnWake() override {
        const float t = Math::InverseLerp(aspectFrom, aspectTo, Screen::Aspect());
        GetTransform().SetLocalScale(Vec3(Math::Lerp(scaleFrom, scaleTo, t)));
        if (destroyAfter) Scene::Destroy(this);
    }
};

}  // namespace Brimo
