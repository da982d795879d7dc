#pragma once

namespace Brimo {

/// A state of the application.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// Once a frame while it is current.
    virtual void Update() = 0;
};

}  // namespace Brimo
