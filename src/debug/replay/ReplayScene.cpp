/*
 * On each update, hands the harness's mediator manager to the viewer, and passes the latest race
 * of the replay mediator, with Watch as its handler, to the replay button.
 */
#include "debug/replay/ReplayScene.h"

#include "debug/harness/DebugController.h"
#include "debug/replay/InGameRaceReplay.h"
#include "debug/replay/MediatorPlayARace.h"
#include "debug/replay/MediatorViewer.h"
#include "ui/mediators/MediatorManager.h"

namespace Brimo {

void ReplayScene::OnUpdate() {
    const Ref<MediatorManager> manager = mediatorViewer->mediatorManager =
        debugController->GetSharedData()->mediatorManager.get();
    const Ref<MediatorPlayARace> flow =
        manager ? manager->FindMediatorWithType<MediatorPlayARace>() : nullptr;
    // This also serves a new button, which has just cleared the static race: a loaded race then
    // differs from it, and both statics are supplied again.
    if (!flow || flow->LoadedRace() == InGameRaceReplay::race) return;
    InGameRaceReplay::race = flow->LoadedRace();
    InGameRaceReplay::StartWatchRace = {flow, &MediatorPlayARace::Watch};
}

}  // namespace Brimo
