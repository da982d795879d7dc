#pragma once

#include "debug/controls/TapZone.h"
#include "engine/gui/Gui.h"

namespace Brimo {

class DebugRespawner;
class Economy;
class SharedData;
class StateMachine;

/// The developer's menu over the real game. Seven taps in a row at the top centre open it, and it stays open.
class DebugControls : public GuiComponent {
public:
    static constexpr const char* soundFolder = "Sound/FX Used/";
    static inline const std::vector<std::string> soundsNames{
        "window open",        "U.I. - slides 08", "U.I. - slides 08 low", "UI - slides 02 - up",
        "U.I. - slides 11.1", "U.I. - slides 12", "U.I. - slides 12.1"};
    static inline const std::vector<std::string> clicksNames{
        "UI_ButtonClick", "UI - click 07", "UI - click 08", "UI - click 09", "UI - click 10"};

    Ref<StateMachine> stateMachine;
    Ref<SharedData> shared;
    Ref<Economy> economy;
    Ref<DebugRespawner> debugRespawner;
    bool useSecretGestureForMenu = false;
    bool showDebugRespawner = true;
    bool showingMenu = false;
    /// Hides the game's interface and the ghosts' names, for pictures.
    bool hide_All_UI = false;

    void UnlockNextLevel();
    std::string ExportInventory() const;
    /// Replaces the stored inventory with a plain JSON text and reloads. A text that is none is refused.
    bool ImportInventory(const std::string& json);

    void DescribeFields(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnGui() override;

    void UpdateHiddenUI();
    void CheckSectretGesture();
    bool IsInMenu() const;
    /// Keeps the running game from saving over what was just stored, and starts it anew.
    void ReloadWithStoredProgress();

    void DrawSocialData();
    void DrawImportExportButtons();
    void DrawABTestButtons();
    void DrawWindowSoundsSelector();
    void DrawAdsButtons();

    TapZone zone;
    int consecutiveValidTaps = 0;
    /// The drawing operations overlap, so the menu shows one at a time; -1 for none.
    int page = -1;
    float standardButtonWidth = 0.0f;
    float standardButtonHeight = 0.0f;

    int selectedSoundIndex = 6;
    int currentSelectedSoundIndex = -1;
    int selectedClickIndex = 2;
    int currentSelectedClickIndex = -1;

    bool canShowChangeScreen = false;
    bool canShowRespawn = false;
    bool canShowFinishLevel = false;
    std::vector<Ref<GameObject>> hiddenNames;
};

}  // namespace Brimo
