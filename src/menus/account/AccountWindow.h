#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class InputField;
class UIButtonAngledText;

/// The player's name, their sign-in, and how much of their progress has reached the server.
class AccountWindow : public UIWindowScreen {
public:
    Ref<InputField> playerNameInputField;
    /// Follows the end of the name, and begins an edit.
    Ref<UIButtonAngledText> playerNameButton;
    Ref<Text> socialNotConnectedLabel;
    Ref<Text> socialConnectedLabel;
    Ref<UIButtonAngledText> socialSettingsButton;
    Ref<Text> syncInfoLabel;
    Ref<UIItem> syncNoInternet;
    Ref<UIButton> syncButton;
    Ref<UIButton> buttonOk;
    Ref<UIButton> privacyPolicyButton;

    /// `onWindowUpdate` runs every frame while the window is on show.
    void SetListeners(Callback<const std::string&> onPlayerNameChanged, Callback<> onWindowUpdate,
                      Callback<> onSocialSettings, Callback<> onSync, Callback<> onOk);
    void SetPlayerName(std::string name);
    void SetSocialDetails(bool isConnected, const std::string& socialUserName);
    void SetSyncDetails(bool isOnline, int syncPercent, bool isConflict);
    void Show(bool instant) override;

private:
    void Init() override;
    void OnUpdate() override { OnWindowUpdate(); }
    void PlaceNameButton(const std::string& name);

    Callback<const std::string&> OnPlayerNameChanged;
    Callback<> OnWindowUpdate, OnSocialSettings, OnSync, OnOk;
};

}  // namespace Brimo
