#pragma once

#include "engine/canvas/PointerEvent.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

namespace Brimo {

/// Opens the link under a click on the label of its object.
class RichTextOpenHyperlinks : public Component, public IPointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        if (const auto link = label->FindLinkAt(event.position, event.camera.Get()))
            Application::OpenUrl(*link);
    }

private:
    void OnWake() override {
        label = GetComponent<Text>();
        label->raycastTarget = true;
    }

    Ref<Text> label;
};

}  // namespace Brimo
