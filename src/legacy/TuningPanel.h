#pragma once

#include "engine/gui/Gui.h"
#include "legacy/BallBehaviour.h"

namespace Brimo::BrimoOld {

/// The tuning values, and a button for each thing that the ball and the camera can do but play never asks
/// for.
class TuningPanel : public GuiComponent {
public:
    int levelNumber = 1;
    bool isOpen = false;

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnGui() override;
    void DrawValues();
    void DrawActions();
    void ToggleSideView();
    void Mark();
    Routine ReturnToMark();
    Routine ReloadLevel();

    bool usesKeyboard = false;
    bool holdsRespawn = false;
    bool isInSideView = false;
    std::optional<BallBehaviour::RecordData> mark;
};

}  // namespace Brimo::BrimoOld
