#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/SharedData.h"
#include "foundation/shell/StateMachine.h"

namespace Brimo {

/// The root of the game in the first scene: owns the states and the services, and ticks the current state.
class MainController : public Component {
public:
    /// Unset until the component has started.
    Ref<StateMachine> GetStateMachine() const { return stateMachine.get(); }
    Ref<SharedData> GetSharedData() const { return shared.get(); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override { stateMachine->Update(); }

    std::unique_ptr<SharedData> shared;
    std::unique_ptr<StateMachine> stateMachine;  ///< After `shared`, so that the states end first.
};

}  // namespace Brimo
