#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/SharedData.h"
#include "foundation/shell/StateMachine.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

class VisualSphereView;

/// The root of the playtest harness: a state machine and services of its own, without economy, menus or HUD.
class DebugController : public Component {
public:
    static constexpr const char* templatePath = "Prefabs/DebugController";

    /// Chooses the sphere's sounds, and its look unless there is a custom view.
    DuravOdadidModels debugModel = DuravOdadidModels::Fireball;
    Ref<VisualSphereView> customSphereView;
    /// Given to every level that is loaded.
    int environment = 1;
    /// For inspection.
    std::string currentState;

    Ref<StateMachine> GetStateMachine() const { return stateMachine.get(); }
    Ref<SharedData> GetSharedData() const { return shared.get(); }

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnUpdate() override;

    std::unique_ptr<SharedData> shared;
    std::unique_ptr<StateMachine> stateMachine;  ///< After `shared`, so that the states end first.
};

}  // namespace Brimo
