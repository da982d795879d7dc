/*
 * Pairs each sphere model at compile time with the controller type that moves it, so one template
 * answers the base's pure virtuals for all models. Fireball names a controller of its own; the
 * other aliases take the default.
 */
#pragma once

#include "gameplay/visual/DuravOdadidDetails.h"
#include "gameplay/visual/VisualSphereGameController.h"

namespace Brimo {

/// The view of one model, with the controller that moves it in a run.
template <DuravOdadidModels model, class GameController = VisualSphereGameController>
class VisualModelView : public VisualSphereView {
public:
    const ComponentType& GetGameControllerType() const override {
        return ComponentType::Of<GameController>();
    }

private:
    // Sets the base's model and name together; until it has run, they read `none` and empty.
    void SetSphereName() override {
        sphereModel = model;
        sphereName = DuravOdadidDetails::GetName(model);
    }
};

using VisualHexadroneView = VisualModelView<DuravOdadidModels::Hexadrone>;
using VisualHornetView = VisualModelView<DuravOdadidModels::Hornet>;
using VisualFireballView = VisualModelView<DuravOdadidModels::Fireball, VisualSphereFireballGameController>;
using VisualSpeedRayView = VisualModelView<DuravOdadidModels::SpeedRay>;
using VisualOviView = VisualModelView<DuravOdadidModels::Ovi>;
using VisualNova9View = VisualModelView<DuravOdadidModels::Nova9>;

}  // namespace Brimo
