#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Cheats.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class Gameplay;
class Level;
class Selector;
class SharedData;

/// A row of buttons that put the sphere at the start (0), at a spawnpoint (its number) or at the opened
/// finish.
class DebugRespawner : public Component {
public:
    static constexpr const char* templatePath = "Prefabs/_Debug/DebugRespawner";
    /// From a press until another level is picked up. Meanwhile no run is uploaded.
    static constexpr bool& cheatingUsed = Cheats::cheatingUsed;

    Ref<Selector> spawnSelector;

    /// From now on the level is taken from here, not looked up by name.
    void SetSharedData(Ref<SharedData> value) { shared = value; }
    void OnSpawnButtonSelected(int index);

private:
    void OnStart() override;
    void OnUpdate() override;

    static Ref<Gameplay> TryToGetGameplay();
    static Ref<Level> TryToGetLevel();
    void AddSpawnPointsButtons(int count);
    void RemoveButtons();
    std::optional<OrientedPoint> PoseFor(int index) const;

    Ref<SharedData> shared;
    Ref<Gameplay> gameplay;
    Ref<Level> level;
    bool haveSpawnPointsButtons = false;
};

}  // namespace Brimo
