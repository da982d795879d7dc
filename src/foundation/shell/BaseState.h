#pragma once

#include "foundation/SharedData.h"
#include "foundation/shell/StateMachine.h"

namespace Brimo {

/// The base of the application's states. A state's subscriptions and tweens end with its machine, which
/// a scene reload destroys without calling `Exit`.
class BaseState : public Object, public IState {
public:
    BaseState(Ref<StateMachine> stateMachine, Ref<SharedData> shared)
        : stateMachine(stateMachine), shared(shared) {}

    void Enter() override {}
    void Exit() override {}
    void Update() override {}

protected:
    const Ref<StateMachine> stateMachine;
    const Ref<SharedData> shared;
};

}  // namespace Brimo
