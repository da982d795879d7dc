/*
 * Keeps states by their runtime class and passes each frame's update to the current one. Changes
 * by class, by instance and to the next or previous state all end in InternalChangeState, which
 * exits the old state, moves the pointers and enters the new one. The three pointers share
 * ownership with the map, so a state dropped from the map lives on while one of them holds it.
 */
#include "foundation/shell/StateMachine.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Brimo {
namespace {

const std::type_info& ClassOf(const IState& state) {
    return typeid(state);
}

}  // namespace

void StateMachine::AddState(std::shared_ptr<IState> state) {
    const std::type_info& type = ClassOf(*state);
    states[type] = std::move(state);
}

void StateMachine::RemoveState(const IState& state) {
    const auto entry = states.find(ClassOf(state));
    // Compares the instance as well as the class, so a newer state of the same class stays
    // registered.
    if (entry != states.end() && entry->second.get() == &state) states.erase(entry);
}

std::shared_ptr<IState> StateMachine::GetStateForClass(const std::type_info& type) const {
    const auto entry = states.find(type);
    if (entry == states.end()) throw std::out_of_range("State not found on the State Machine!");
    return entry->second;
}

void StateMachine::ChangeState(const std::type_info& type, bool dontCheckForSameState) {
    std::shared_ptr<IState> state = GetStateForClass(type);
    if (!dontCheckForSameState && _currentState && ClassOf(*_currentState) == type) {
        throw std::logic_error("Can't change state, already in the " +
                               Strings::Replace(QualifiedTypeName(type), "::", ".") +
                               "state!If this was intended, you can force the state change by calling "
                               "ChangeState with true for dontCheckForSameState parameter");
    }
    InternalChangeState(std::move(state));
}

void StateMachine::ChangeStateToInstance(std::shared_ptr<IState> state) {
    AddState(state);
    InternalChangeState(std::move(state));
}

void StateMachine::GoToNextState() {
    if (_nextState) InternalChangeState(_nextState);
}

void StateMachine::GoToPreviousState() {
    // The state just left becomes the previous one, so repeated calls swap two states: from B back
    // to A, then to B again.
    if (_previousState) InternalChangeState(_previousState);
}

// A state is called through a pointer of our own, since it may have itself replaced while it runs.
void StateMachine::Update() {
    if (const auto state = _currentState) state->Update();
}

void StateMachine::InternalChangeState(std::shared_ptr<IState> state) {
    if (const auto leaving = _currentState) leaving->Exit();
    // The pointers move before Enter, so a change asked for inside Enter exits this state and
    // records it as the previous one.
    _previousState = std::exchange(_currentState, state);
    state->Enter();
    Log::Debug("Entered {}", TypeName(ClassOf(*state)));
}

}  // namespace Brimo
