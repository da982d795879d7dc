/*
 * Draws the account page and passes the player's actions on, without deciding anything about the
 * account. Init wires the controls once to members that SetListeners fills in, and the owner
 * pushes the name, sign-in and sync state in through the Set methods. Show has to come before
 * SetSyncDetails, because it hides the offline notice that SetSyncDetails may have raised.
 */
#include "menus/account/AccountWindow.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/core/Strings.h"
#include "foundation/GameCommon.h"
#include "foundation/text/Localization.h"
#include "services/KelvorUtils.h"
#include "ui/items/UIButtonAngledText.h"

namespace Brimo {

namespace {

using Localization::Translate;

// Space between the end of the name and the button, in the units of the field's anchored position.
constexpr float nameButtonGap = 40.0f;

}  // namespace

void AccountWindow::Init() {
    UIWindowScreen::Init();
    playerNameInputField->characterLimit = GameCommon::playerNameMaxLength;
    playerNameInputField->OnValueChanged.Add(this, &AccountWindow::PlaceNameButton);
    // The lambdas here read their callback member when the event fires, so SetListeners can
    // replace it after Init.
    playerNameInputField->OnEndEdit.Add(this, [this](const std::string& name) { OnPlayerNameChanged(name); });
    playerNameButton->AddListener({playerNameInputField, &InputField::Activate});
    socialSettingsButton->AddListener({this, [this] { OnSocialSettings(); }});
    syncButton->AddListener({this, [this] { OnSync(); }});
    buttonOk->AddListener({this, [this] { OnOk(); }});
    privacyPolicyButton->AddListener(KelvorUtils::OpenPrivacyURL);
}

void AccountWindow::SetListeners(Callback<const std::string&> onPlayerNameChanged, Callback<> onWindowUpdate,
                                 Callback<> onSocialSettings, Callback<> onSync, Callback<> onOk) {
    OnPlayerNameChanged = std::move(onPlayerNameChanged);
    OnWindowUpdate = std::move(onWindowUpdate);
    OnSocialSettings = std::move(onSocialSettings);
    OnSync = std::move(onSync);
    OnOk = std::move(onOk);
}

void AccountWindow::SetPlayerName(std::string name) {
    // Must come first: the next line moves the string away, and nothing can be measured from it
    // afterwards.
    PlaceNameButton(name);
    playerNameInputField->SetText(std::move(name));
}

void AccountWindow::SetSocialDetails(bool isConnected, const std::string& socialUserName) {
    socialNotConnectedLabel->GetGameObject().SetActive(!isConnected);
    socialSettingsButton->GetGameObject().SetActive(!isConnected);
    socialConnectedLabel->GetGameObject().SetActive(isConnected);
    socialConnectedLabel->text = Strings::Fill(Translate("Connected: <b>{0}</b>"),
                                               {Text::Escape(GameCommon::FitPlayerName(socialUserName))});
}

void AccountWindow::SetSyncDetails(bool isOnline, int syncPercent, bool isConflict) {
    syncButton->SetVisible(isConflict, true);
    // A conflict outranks the percentage, so even a fully uploaded queue reads as an error then.
    // Only the last text has a place for the number: 42 gives "Saving... 42%".
    const char* const status = isConflict ? "Login error!" : syncPercent >= 100 ? "Synced" : "Saving... {0}%";
    syncInfoLabel->text = Strings::Fill(Translate(status), {std::to_string(syncPercent)});

    if (isOnline) {
        syncNoInternet->Hide(false);
    } else if (!syncNoInternet->isVisible) {
        // Reached only while the notice is hidden, so repeated offline updates do not restart the
        // highlight.
        syncNoInternet->Show(false);
        syncNoInternet->StartHightlight();
    }
}

void AccountWindow::Show(bool instant) {
    UIWindowScreen::Show(instant);
    syncNoInternet->Hide(true);
}

void AccountWindow::PlaceNameButton(const std::string& name) {
    // An empty field shows its hint, which the button must not cover.
    const std::string& shown =
        name.empty() ? playerNameInputField->placeholder->GetComponent<Text>()->text : name;
    const float fieldX = RectTransform::Of(*playerNameInputField).GetAnchoredPosition().x;
    // With the field at 100 and a text 220 wide, the button lands at 100 + 220 + 40 = 360.
    playerNameButton->rectTransform().SetAnchoredX(
        fieldX + playerNameInputField->textComponent->Measure(shown).x + nameButtonGap);
}

}  // namespace Brimo
