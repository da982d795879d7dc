#pragma once

#include "engine/core/Ref.h"

namespace Brimo {

class MediatorManager;

/// The controller of one menu flow, alive from its `Create` until the flow ends. The manager owns it;
/// everything else holds a `Ref`. A flow's `Create` begins with `shared.mediatorManager->Add<Flow>(...)`.
class BaseMediator : public Object {
public:
    /// Ends the flow. Harmless twice, and the mediator's own code may run on after it.
    void DestroyMediator();

protected:
    /// Undoes what the flow set up. The mediator is still registered.
    virtual void OnDestroyMediator() {}

private:
    friend class MediatorManager;

    Ref<MediatorManager> manager;
    bool isEnding = false;
};

}  // namespace Brimo
