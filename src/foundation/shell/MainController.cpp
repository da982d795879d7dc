/*
 * Creates the state machine and the shared services, registers the loading, menu and game states,
 * and starts with loading. Both objects come first because each state is constructed with them.
 */
#include "foundation/shell/MainController.h"

#include "engine/platform/Application.h"
#include "foundation/shell/StateLoading.h"
#include "states/StateGame.h"
#include "states/StateMenu.h"

namespace Brimo {

void MainController::OnWake() {
    Application::usageReportingEnabled = false;
}

void MainController::OnStart() {
    stateMachine = std::make_unique<StateMachine>();
    shared = std::make_unique<SharedData>();
    stateMachine->AddState(std::make_shared<StateLoading>(*stateMachine, *shared));
    stateMachine->AddState(std::make_shared<StateMenu>(*stateMachine, *shared));
    stateMachine->AddState(std::make_shared<StateGame>(*stateMachine, *shared));
    stateMachine->ChangeState<StateLoading>();
}

}  // namespace Brimo
