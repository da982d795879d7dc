/*
 * Turns a pointer click into an OnClick event, but only while IsInteractable holds.
 */
#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Brimo {

class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) OnClick.Raise();
    }
};

}  // namespace Brimo
