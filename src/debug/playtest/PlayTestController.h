#pragma once

#include "debug/playtest/PlaytestData.h"
#include "debug/widgets/Selector.h"
#include "engine/gui/Gui.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

class GameTimer;
class PlayRecordPanel;
class PropertySetter;
class SaveRecordPanel;

/// The harness's interface: a panel that chooses level, tuning profile, model and environment, and the run's
/// clock. It applies the profile itself, and leaves the rest to its listeners.
class PlayTestController : public GuiComponent {
public:
    using LevelSelected = Callback<int, int>;
    using SpawnpointSelected = Callback<int>;
    using SphereModelSelected = Callback<DuravOdadidModels>;
    using EnvironmentSelected = Callback<int>;

    static constexpr const char* templatePath = "Prefabs/_Playtest/PlayTestUI";

    Ref<Selector> levelSelector, sphereSelector, topSpeedSelector, handlingSelector, modelSelector,
        environmentSelector, spawnSelector;
    Ref<Text> topSpeedLabel, handlingLabel;
    Ref<GameObject> settingsPanel;
    Ref<PropertySetter> propertySetter;
    Ref<GameObject> loadingIndicator;
    Ref<SaveRecordPanel> saveRecordPanel;
    Ref<PlayRecordPanel> playRecordPanel;
    Ref<GameTimer> runTimer;

    /// With the level's id and version.
    Event<int, int> OnLevelSelected;
    /// With an index into the level's spawnpoints, or `Selector::finishId`.
    Event<int> OnSpawnpointSelected;
    Event<DuravOdadidModels> OnSphereModelSelected;
    /// With the environment's id - 1.
    Event<int> OnEnvironmentSelected;
    Event<> OnSoundChanged;
    Event<> OnMusicChanged;

    /// The game stands still while the panel is shown.
    void ShowSettingsPanel();
    void HideSettingsPanel();
    void OnSoundButton() { OnSoundChanged.Raise(); }
    void OnMusicButton() { OnMusicChanged.Raise(); }
    void RefreshHorizontalLayouts();
    /// The next tool scene, and after the last the first.
    void LoadNextScene();

    /// For a level with that many spawnpoints.
    void AddSpawnPointsButtons(int count);
    /// Unset until a level has been chosen here.
    Ref<SelectorButtonLevel> SelectedLevel() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    void AddButtons();
    void AddLevelButtons();
    static bool IsLevelAvailableForLoading(int levelID, int levelVersion);
    void Load();
    void Save() const;
    void PostLoad();
    void SetAccelerationAndTopSpeedSelectors(int index);
    void ApplySelectedProfile();
    void FireSphereChanged();

    void OnSphereButtonSelected(int index);
    void OnTopSpeedButtonSelected(int) { ApplySelectedProfile(); }
    void OnHandlongButtonSelected(int) { ApplySelectedProfile(); }
    void OnLevelButtonSelected(int buttonIndex, int levelID, int levelVersion);
    void OnModelButtonSelected(int index);
    void OnEnvironmentButtonSelected(int index);
    void OnSpawnButtonSelected(int index) { OnSpawnpointSelected.Raise(index); }

    PlaytestData data;
};

}  // namespace Brimo
