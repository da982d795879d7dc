#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class LoadingDots;
class UIButtonAngled;

/// Stands over the leaderboard while a race downloads, and tells when that failed.
class LoadingRaceWindow : public UIWindowScreen {
public:
    /// What a download that failed says, here and on the leaderboard.
    static constexpr const char* failedText =
        "Loading failed! \n\nPlease make sure you are connected to the internet and try again.";

    Ref<Text> descriptionField;
    Ref<LoadingDots> loading;
    Ref<UIButtonAngled> button;

    void SetDetails(std::string description, bool showLoading);
    /// Says that the race could not be loaded.
    void SetFailed();
    void SetListeners(Callback<> onButton) { OnButton = std::move(onButton); }

private:
    void Init() override;
    void OnButtonClick();

    Callback<> OnButton;
};

}  // namespace Brimo
