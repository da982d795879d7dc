/*
 * Ties the tuning panel to the running game: stored values are given to the sphere at the start,
 * and time stands still while the panel is open.
 */
#include "debug/tuning/SettingsController.h"

#include "debug/playtest/PropertySetter.h"
#include "debug/tuning/PersistentSettings.h"
#include "debug/tuning/SettingsHolder.h"

namespace Brimo {

void SettingsController::OnWake() {
    // Loaded on wake because OnStart, both here and in SettingsHolder, already reads the instance.
    PersistentSettings::Init();
}

void SettingsController::UpdateProperties() {
    const PersistentSettings& settings = PersistentSettings::instance;
    propertySetter->SetTopSpeed(settings.topSpeed);
    propertySetter->SetHandling(settings.acceleration);
    propertySetter->SetGrip(settings.grip);
    propertySetter->SetJumpPower(settings.jumpPower);
}

void SettingsController::ShowSettingsPanel() {
    settingsPanel->SetActive(true);
    Time::SetScale(0.0f);
}

void SettingsController::HideSettingsPanel() {
    settingsPanel->SetActive(false);
    // Copies the controls into the instance that UpdateProperties reads; in the reverse order the
    // sphere would get the old values.
    settingsHolder->SaveSettings();
    UpdateProperties();
    Time::SetScale(1.0f);
}

void SettingsController::LoadLevel(const std::string& levelName) {
    // Undoes the pause of an open panel, since HideSettingsPanel isn't called on this path.
    Time::SetScale(1.0f);
    Scene::Load(levelName);
}

}  // namespace Brimo
