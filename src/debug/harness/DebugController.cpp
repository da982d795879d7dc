/*
 * Builds the harness on waking, with both states registered before the loading state is entered,
 * then updates the current state every frame.
 */
#include "debug/harness/DebugController.h"

#include "debug/harness/StateDebugGame.h"
#include "debug/harness/StateDebugLoading.h"
#include "gameplay/visual/VisualSphereView.h"

namespace Brimo {

void DebugController::DescribeFields(Fields& fields) {
    fields("debugModel", debugModel);
    fields("customSphereView", customSphereView);
    fields("environment", environment);
    fields("currentState", currentState);
}

void DebugController::OnWake() {
    stateMachine = std::make_unique<StateMachine>();
    shared = std::make_unique<SharedData>();
    stateMachine->AddState(
        std::make_shared<StateDebugLoading>(*stateMachine, *shared, debugModel, customSphereView));
    stateMachine->AddState(std::make_shared<StateDebugGame>(*stateMachine, *shared, *this));
    stateMachine->ChangeState<StateDebugLoading>();
}

void DebugController::OnUpdate() {
    stateMachine->Update();
    // Through a reference, `typeid` gives the concrete state's type. It is read after the update,
    // so a change of state made there shows at once.
    const IState& state = *stateMachine->CurrentState();
    currentState = TypeName(typeid(state));
}

}  // namespace Brimo
