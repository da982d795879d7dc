#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "foundation/shell/IState.h"

namespace Brimo {

/// Holds one state of each class and switches between them: the old one exits, then the new one enters.
/// A change asked for from inside a state happens at once.
class StateMachine : public Object {
public:
    /// Replaces a state of the same class.
    void AddState(std::shared_ptr<IState> state);
    void RemoveState(const IState& state);
    /// Throws for a class that was never added.
    std::shared_ptr<IState> GetStateForClass(const std::type_info& type) const;

    /// Throws, changing nothing, for an unknown class, and for the current one unless that is forced.
    void ChangeState(const std::type_info& type, bool dontCheckForSameState = false);
    template <class State>
    void ChangeState(bool dontCheckForSameState = false) {
        ChangeState(typeid(State), dontCheckForSameState);
    }
    void ChangeStateToInstance(std::shared_ptr<IState> state);
    void SetNextState(const std::type_info& type) { _nextState = GetStateForClass(type); }
    /// These two do nothing while there is no such state.
    void GoToNextState();
    void GoToPreviousState();

    void Update();

    /// Each may be null.
    IState* CurrentState() const { return _currentState.get(); }
    IState* PreviousState() const { return _previousState.get(); }
    IState* NextState() const { return _nextState.get(); }

private:
    void InternalChangeState(std::shared_ptr<IState> state);

    std::map<std::type_index, std::shared_ptr<IState>> states;
    std::shared_ptr<IState> _currentState;
    std::shared_ptr<IState> _previousState;
    std::shared_ptr<IState> _nextState;
};

}  // namespace Brimo
