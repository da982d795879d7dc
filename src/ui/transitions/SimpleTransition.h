#pragma once

#include "engine/canvas/RectTransform.h"

namespace Brimo {

/// Switches its object on and off.
class SimpleTransition : public Component {
public:
    Ref<RectTransform> rectTransform;

    virtual void Show() { GetGameObject().SetActive(true); }
    virtual void Hide() { GetGameObject().SetActive(false); }

private:
    void OnWake() override { rectTransform = GetComponent<RectTransform>(); }
    void OnStart() override {
        if (GetGameObject().GetComponents<SimpleTransition>().size() > 1) {
            throw std::logic_error("Two SimpleTransition components were added on " + GetName());
        }
    }
};

/// For an object that something else animates: showing and hiding leave it alone.
class TransitionAnimator : public SimpleTransition {
public:
    float showDelay = 0.0f;
    float hideDelay = 0.0f;

    void Show() override {}
    void Hide() override {}
};

}  // namespace Brimo
