/*
 * Ends a flow once: the flag is raised before the hook runs, so a hook that calls DestroyMediator
 * again returns at once.
 */
#include "ui/mediators/BaseMediator.h"

#include <utility>

#include "ui/mediators/MediatorManager.h"

namespace Brimo {

void BaseMediator::DestroyMediator() {
    if (std::exchange(isEnding, true)) return;
    OnDestroyMediator();
    if (manager) manager->DeregisterMediator(*this);
}

}  // namespace Brimo
