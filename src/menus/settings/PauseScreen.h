#pragma once

#include "sound/SoundVolumesScreen.h"

namespace Brimo {

struct LevelSettings;

/// The pause window. Closing it in any way but by restart or quit resumes the run.
class PauseScreen : public SoundVolumesScreen {
public:
    Ref<UIButton> buttonResume;
    Ref<UIButton> buttonQuit;
    Ref<UIButton> buttonRestart;

    /// `onResume` is told whether the resume is worth reporting.
    void SetListeners(Callback<bool> onResume, Callback<> onQuit, Callback<> onRestart,
                      Callback<float> onSoundVolume, Callback<float> onMusicVolume);
    void ResetListeners() override;
    void SetDetails(const LevelSettings& levelDefinition, float soundVolume, float musicVolume);

    void Hide(bool instant) override;
    /// Hides it without resuming.
    void Dismiss() { SoundVolumesScreen::Hide(false); }

private:
    void Init() override;
    void OnResumeButton() { Hide(false); }
    void OnQuitButton();
    void OnRestartButton();

    Callback<bool> OnResume;
    Callback<> OnQuit;
    Callback<> OnRestart;
};

}  // namespace Brimo
