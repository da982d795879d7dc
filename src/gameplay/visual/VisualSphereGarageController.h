#pragma once

#include "gameplay/visual/VisualSphereBaseController.h"

namespace Brimo {

/// Turns the sphere slowly on display in the menus.
class VisualSphereGarageController : public VisualSphereBaseController {
public:
    float rotationSpeed = 10.0f;  ///< Degrees a second.

    void SetView(VisualSphereView& value) override {
        value.SetMode(VisualSphereMode::GARAGE);
        view = value;
        FaceViewer();
    }

private:
    void OnEnable() override { FaceViewer(); }
    void OnUpdate() override {
        GetTransform().Rotate(Math::AngleAxis(rotationSpeed * Time::Delta(), Dir::up));
    }
    void FaceViewer() { GetTransform().SetLocalRotation(Math::AngleAxis(180.0f, Dir::up)); }
};

}  // namespace Brimo
