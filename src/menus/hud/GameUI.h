#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Brimo {

class GameStartCountdown;
class GameStatsDisplay;
class LevelFinishWindowNew;
class NextPointWindow;
class PauseScreen;
class Text;
class UIButton;
struct LevelSettings;

/// The HUD of a run. It only displays: what the player does on it and in its windows leaves as events.
class GameUI : public Component {
public:
    Event<> OnPause;
    /// True from the pause window, false from the skip offer.
    Event<bool> OnResume;
    Event<> OnRespawn;
    Event<> OnRestart;
    Event<> OnQuit;
    Event<float> OnSoundVolumeChanged;
    Event<float> OnMusicVolumeChanged;
    /// Asks for the skip offer.
    Event<> OnGo2NextSpawn;
    /// The skip was granted.
    Event<> OnGo2NextSpawnAction;

    Ref<LevelFinishWindowNew> levelFinishWindowNew;
    Ref<PauseScreen> pauseScreen;
    Ref<NextPointWindow> nextPointWindow;
    Ref<GameStatsDisplay> gameStatsDisplay;
    Ref<UIButton> pauseButton;
    Ref<UIButton> respawnButton;
    /// Never shown by the HUD itself.
    Ref<UIButton> Go2NextSpawnButton;
    Ref<UIButton> watchExitButton;
    Ref<Text> labelInGameNotification;
    Ref<GameStartCountdown> gameStartCountdown;

    /// The windows reach only those who have subscribed by now.
    void Activate() { GetGameObject().SetActive(true); }
    void Deactivate() { GetGameObject().SetActive(false); }
    void OnSessionStart(const LevelSettings& levelDefinition, const std::vector<bool>& checkpointsState);

    /// Milliseconds.
    void SetRunTime(int time);
    void SetRunCheckpointsState(const std::vector<bool>& checkpointsState);
    void ShowIngameControls() { SetIngameControlsVisible(true); }
    void HideIngameControls() { SetIngameControlsVisible(false); }

    void ShowPauseScreen(const LevelSettings& levelDefinition, float soundVolume, float musicVolume,
                         bool instant);
    void ShowNextPointWindow(const LevelSettings& levelDefinition, bool instant);

    void ShowCheckpointLabel(int checkpointNumber);
    void ShowSpawnpointLabel(bool arrivedBySkip);
    void ShowFinishLabel();

    void DoPause() { OnPause.Raise(); }
    void DoRespawn() { OnRespawn.Raise(); }
    void DoGo2NextSpawn() { OnGo2NextSpawn.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetIngameControlsVisible(bool visible);
    void ShowNotification(std::string text);

    Tween notification;
};

}  // namespace Brimo
