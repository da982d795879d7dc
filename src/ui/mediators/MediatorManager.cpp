/*
 * Holds the list that owns the mediators and gives each its way back to the manager. Deregistering
 * one that is not listed does nothing.
 */
#include "ui/mediators/MediatorManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace Brimo {

BaseMediator& MediatorManager::RegisterMediator(std::unique_ptr<BaseMediator> mediator) {
    mediator->manager = this;
    return *mediatorList.emplace_back(std::move(mediator));
}

void MediatorManager::DeregisterMediator(const BaseMediator& mediator) {
    const auto entry = std::ranges::find(mediatorList, &mediator, &std::unique_ptr<BaseMediator>::get);
    if (entry == mediatorList.end()) return;
    // Ownership moves to the scene before the erase, since the caller may be the mediator's own
    // method.
    Scene::Release(std::move(*entry));
    mediatorList.erase(entry);
}

}  // namespace Brimo
