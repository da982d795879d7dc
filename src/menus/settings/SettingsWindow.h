#pragma once

#include "sound/SoundVolumesScreen.h"

namespace Brimo {

class SharedData;

/// The map's settings: the two volumes, and ways to reach the makers.
class SettingsWindow : public SoundVolumesScreen {
public:
    Ref<UIButton> feedbackButton;
    Ref<UIButton> reviewButton;
    Ref<UIButton> aboutUsButton;
    /// Removed when the window wakes: players never see it.
    Ref<GameObject> resetProgressionButton;

    void SetDetails(float soundVolume, float musicVolume) { SetVolumes(soundVolume, musicVolume); }
    void SetListeners(Callback<float> onSoundVolume, Callback<float> onMusicVolume, Callback<> onFeedback,
                      Callback<> onReview, Callback<> onAboutUs);
    /// For when the player closes the window.
    void SetCloseListener(Callback<> onClose) { mOnClose = std::move(onClose); }
    /// Keeps those for the review and about buttons.
    void ResetListeners() override;

    /// The services that a reset of progress must stop; the menu state hands them over.
    void SetSharedData(Ref<SharedData> value) { shared = value; }
    /// Forgets all progress and starts the game anew.
    void OnResetProgressionButton();

private:
    void Init() override;
    void OnFeedbackButton() { OnFeedback(); }
    void OnReviewButton();
    void OnAboutUsButton() { OnAboutUs(); }
    void OnMyCloseWindow() { mOnClose(); }

    Callback<> OnFeedback;
    Callback<> mOnClose;
    Callback<> OnReview;
    Callback<> OnAboutUs;
    Ref<SharedData> shared;
};

}  // namespace Brimo
