#pragma once

#include <filesystem>
#include "economy/backend/BackendRace.h"
#include "engine/gui/Gui.h"

namespace Brimo {

class DebugController;
class SharedData;
class StateDebugGame;

/// What the playtest scene adds to the harness: it opens the designer's level file, reloads it on request,
/// and offers a finished run to be raced against or stored for the replay scene.
class PlaytestScene : public GuiComponent {
public:
    /// The setting that names the file; empty for none. A name that is not found is looked for in
    /// assets/levels.
    static constexpr const char* levelSetting = "playtestLevel";

    Ref<DebugController> debugController;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    void OpenLevelFile(std::filesystem::path file);
    void OnLevelInit();
    void ToggleLastRun();
    void RaceAgainstLastRun();
    void SaveLastRun();

    Ref<SharedData> shared;
    std::shared_ptr<StateDebugGame> game;
    bool hasLevelFile = false;
    BackendRace lastRun;
    std::string notice;
};

}  // namespace Brimo
