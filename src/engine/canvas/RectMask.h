#pragma once

#include "engine/canvas/RectTransform.h"

namespace Brimo {

/// Cuts what is under its object, for eye and pointer alike, to the upright box round its rectangle.
class RectMask : public Component {
public:
    bool RunsInEditMode() const override { return true; }

private:
    void OnEnable() override { RectTransform::Of(*this).parts.mask = this; }
    void OnDisable() override { RectTransform::Of(*this).parts.mask = nullptr; }
};

}  // namespace Brimo
