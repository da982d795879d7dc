/*
 * Connects the settings window's buttons to listeners set from outside, and can wipe the player's
 * progress. The volumes are left to the base class, whose `Init` and `ResetListeners` run before
 * the additions made here.
 */
#include "menus/settings/SettingsWindow.h"

#include "economy/save/UserDataHandler.h"
#include "foundation/SharedData.h"
#include "services/analytics/KelvorAnalyticsManager.h"

namespace Brimo {

void SettingsWindow::Init() {
    SoundVolumesScreen::Init();
    feedbackButton->AddListener({this, &SettingsWindow::OnFeedbackButton});
    reviewButton->AddListener({this, &SettingsWindow::OnReviewButton});
    aboutUsButton->AddListener({this, &SettingsWindow::OnAboutUsButton});
    OnWindowClose.Add(this, &SettingsWindow::OnMyCloseWindow);
    Scene::Destroy(resetProgressionButton);
}

void SettingsWindow::SetListeners(Callback<float> onSoundVolume, Callback<float> onMusicVolume,
                                  Callback<> onFeedback, Callback<> onReview, Callback<> onAboutUs) {
    SetVolumeListeners(std::move(onSoundVolume), std::move(onMusicVolume));
    OnFeedback = std::move(onFeedback);
    OnReview = std::move(onReview);
    OnAboutUs = std::move(onAboutUs);
}

void SettingsWindow::ResetListeners() {
    SoundVolumesScreen::ResetListeners();
    OnFeedback = mOnClose = nullptr;
}

void SettingsWindow::OnReviewButton() {
    // Without a listener the tap does nothing and isn't logged either.
    if (!OnReview) return;
    OnReview();
    KelvorAnalyticsManager::Instance()->LogEvent(KelvorLogType::Firebase, "rate_click");
}

void SettingsWindow::OnResetProgressionButton() {
    Log::Info("^^^^^^^^^^^^^^^ RESET PROGRESSION ^^^^^^^^^^^^^^^");
    // The running economy and upload queue stop too, or they would store the old progress again before the
    // reload.
    SharedData nothingRunning;
    // If no services were handed over, an empty set stands in, since the call needs an object. It
    // lives until this method returns.
    UserDataHandler::ResetProgress(shared ? *shared : nothingRunning);
    // Comes after the reset, so that the reloaded scene starts from the cleared progress.
    Scene::Reload();
}

}  // namespace Brimo
