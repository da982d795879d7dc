#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class DebugControls;
class DebugViewUserInventory;
class Inspector;
class SharedData;
class StateMachine;

/// Adds the developer's menu, the respawner and the inventory viewer to a game that has loaded.
DebugControls& DEBUG_LoadDEVStuff(SharedData& shared, StateMachine& stateMachine);

/// What the dev scene adds to the game: it calls `DEBUG_LoadDEVStuff` once loading is over, and shows the
/// test panels, which need the game's services, from then on.
class DevScene : public Component {
public:
    /// Inactive until then.
    Ref<GameObject> testPanels;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLoadProgress(float progress);

    Ref<Inspector> inspector;
    Ref<DebugViewUserInventory> inventoryView;
};

}  // namespace Brimo
