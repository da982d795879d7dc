#pragma once

#include "engine/canvas/controls/InputField.h"

namespace Brimo {

/// Shows who the console's client is.
class LocalUserBehaviour : public Component {
public:
    Ref<GameObject> windowCustomCredentials;
    Ref<Text> textUserData, textPlayerName, textSegment, textAppVersion;
    Ref<InputField> inputGameCenterID;

    void EditUser() { windowCustomCredentials->SetActive(true); }

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// The window in which the console's client is given another identity.
class CustomCredentialsBehaviour : public Component {
public:
    Ref<InputField> inputPlayerName, inputAppVersion, inputSegment, inputGUID, inputInstallID;

    /// Applies the inputs and closes, unless the segment is no whole number.
    void Save();
    void ClearGUID() { inputGUID->SetText(""); }
    void NewInstallID();

private:
    void OnEnable() override;
};

}  // namespace Brimo
