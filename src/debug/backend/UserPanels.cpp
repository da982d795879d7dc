/*
 * Shows the client's current user and lets custom credentials be typed in. Both panels read the
 * console's snapshot; edits go into its custom fields and from there to the client when `Save` is
 * called.
 */
#include "debug/backend/UserPanels.h"

#include "debug/backend/BackendTest.h"
#include "economy/backend/BackendUtils.h"
#include "engine/core/Strings.h"

namespace Brimo {
namespace {

// Escapes the text before adding the tags, so that markup within a player's name is shown as plain
// characters.
std::string Bold(std::string_view text) {
    return "<b>" + Text::Escape(text) + "</b>";
}

}  // namespace

// Fills the input before `OnUpdate` begins to copy it back, which would otherwise replace the
// console's id with whatever the input held.
void LocalUserBehaviour::OnStart() {
    if (const Ref<BackendTest> console = BackendTest::Instance())
        inputGameCenterID->SetText(console->simulatedGameCenterID);
}

void LocalUserBehaviour::OnUpdate() {
    const Ref<BackendTest> console = BackendTest::Instance();
    if (!console) return;
    console->simulatedGameCenterID = inputGameCenterID->GetText();
    const BackendCredentials::Snapshot& user = console->current;
    textPlayerName->text = "Player Name: " + Bold(user.playerName);
    textSegment->text = "Segment: " + Bold(std::to_string(user.segment));
    textAppVersion->text = "AppVersion: " + Bold(user.appVersion);
    textUserData->text = fmt::format("{}{}\n{}\n{}", Bold(user.guid),
                                     console->IsUserConflict ? "<b><color=red> (CONFLICT)</color></b>" : "",
                                     Bold(user.installID), Bold(user.remoteInstallID));
}

// Reloads the inputs each time the panel is enabled, so edits that were not saved are dropped.
void CustomCredentialsBehaviour::OnEnable() {
    const Ref<BackendTest> console = BackendTest::Instance();
    if (!console) return;
    const BackendCredentials::Snapshot& user = console->current;
    inputPlayerName->SetText(user.playerName);
    inputSegment->SetText(std::to_string(user.segment));
    inputGUID->SetText(user.guid);
    inputInstallID->SetText(user.installID);
    inputAppVersion->SetText(user.appVersion);
}

void CustomCredentialsBehaviour::Save() {
    const Ref<BackendTest> console = BackendTest::Instance();
    const std::optional<int> segment = Strings::ParseInt(inputSegment->GetText());
    // A segment that is no integer stops here, before any field is written, and the window stays
    // open.
    if (!console || !segment) return;
    console->customPlayerName = inputPlayerName->GetText();
    console->customSegment = *segment;
    console->customGUID = inputGUID->GetText();
    console->customInstallID = inputInstallID->GetText();
    console->customAppVersion = inputAppVersion->GetText();
    // Reads the custom fields, so they must all be set by now. If the install id was left empty,
    // it generates one.
    console->SetCustomCredentials();
    GetGameObject().SetActive(false);
}

// Changes only the input; the client gets the new id when `Save` is called.
void CustomCredentialsBehaviour::NewInstallID() {
    inputInstallID->SetText(BackendUtils::GenerateUniqueID());
}

}  // namespace Brimo
