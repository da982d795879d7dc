#pragma once

#include "engine/canvas/RectTransform.h"

namespace Brimo {

/// Fades, disables or lets pointers through all that is on and under its object.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    /// False: controls still catch the pointer, but do nothing. Their look does not change.
    bool interactable = true;
    /// False: pointers pass through.
    bool blocksRaycasts = true;

    void DescribeFields(Fields& fields) override {
        fields("alpha", alpha);
        fields("interactable", interactable);
        fields("blocksRaycasts", blocksRaycasts);
    }
    bool RunsInEditMode() const override { return true; }

private:
    void OnEnable() override { RectTransform::Of(*this).parts.group = this; }
    void OnDisable() override { RectTransform::Of(*this).parts.group = nullptr; }
};

}  // namespace Brimo
