/*
 * Fills a list with the type names of the manager's mediators, in the late update after refresh is
 * ticked.
 */
#include "debug/replay/MediatorViewer.h"

#include "ui/mediators/MediatorManager.h"

namespace Brimo {

void MediatorViewer::DescribeFields(Fields& fields) {
    fields("refresh", refresh);
    fields("mediators", mediators);
}

void MediatorViewer::OnLateUpdate() {
    // The manager is tested first, so a tick made before there is one stays set until it can be
    // served.
    if (mediatorManager && std::exchange(refresh, false)) Refresh();
}

void MediatorViewer::Refresh() {
    mediators.clear();
    for (const auto& mediator : mediatorManager->DebugGetMediators()) {
        // Through a reference to a polymorphic object typeid gives the derived class, not
        // BaseMediator.
        const BaseMediator& each = *mediator;
        mediators.push_back(TypeName(typeid(each)));
    }
}

}  // namespace Brimo
