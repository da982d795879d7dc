/*
 * Turns the pause window's buttons into callbacks for resuming, quitting and restarting, on top of
 * the volume controls it inherits. `Hide` is the path that resumes, while quit and restart take
 * `Dismiss`, which calls the base version directly and so leaves `OnResume` alone.
 */
#include "menus/settings/PauseScreen.h"

#include "level/LevelSettings.h"

namespace Brimo {

void PauseScreen::Init() {
    SoundVolumesScreen::Init();
    buttonResume->AddListener({this, &PauseScreen::OnResumeButton});
    buttonQuit->AddListener({this, &PauseScreen::OnQuitButton});
    buttonRestart->AddListener({this, &PauseScreen::OnRestartButton});
}

void PauseScreen::SetListeners(Callback<bool> onResume, Callback<> onQuit, Callback<> onRestart,
                               Callback<float> onSoundVolume, Callback<float> onMusicVolume) {
    SetVolumeListeners(std::move(onSoundVolume), std::move(onMusicVolume));
    OnResume = std::move(onResume);
    OnQuit = std::move(onQuit);
    OnRestart = std::move(onRestart);
}

void PauseScreen::ResetListeners() {
    SoundVolumesScreen::ResetListeners();
    OnResume = nullptr;
    OnQuit = OnRestart = nullptr;
}

void PauseScreen::SetDetails(const LevelSettings& levelDefinition, float soundVolume, float musicVolume) {
    SetVolumes(soundVolume, musicVolume);
    SetWindowTitle(levelDefinition.levelName);
    Refresh();
}

void PauseScreen::Hide(bool instant) {
    SoundVolumesScreen::Hide(instant);
    // `Hide` is virtual, so a call through the base class resumes too.
    OnResume(true);
}

void PauseScreen::OnQuitButton() {
    // Using `Hide` here would resume the run just before quitting it.
    Dismiss();
    OnQuit();
}

void PauseScreen::OnRestartButton() {
    Dismiss();
    OnRestart();
}

}  // namespace Brimo
