/*
 * Copies the tuning values between the panel's controls and PersistentSettings::instance by
 * walking tuningFields, which pairs each value with the name of its control. Controls are looked
 * up by child name on each access, so renaming a child cuts its value off from the panel.
 */
#include "debug/tuning/SettingsHolder.h"

#include "debug/tuning/PersistentSettings.h"
#include "debug/widgets/IField.h"

namespace Brimo {

// Gives null, and logs, both when the child is missing and when it carries no IField.
Ref<IField> SettingsHolder::FindField(const char* name) const {
    const Ref<Transform> child = GetTransform().Find(name);
    const Ref<IField> field = child ? child->GetComponent<IField>() : nullptr;
    if (!field) Log::Error("The tuning panel has no field {}", name);
    return field;
}

void SettingsHolder::setFieldValue(const char* field, float value) {
    if (const Ref<IField> control = FindField(field)) control->SetValue(value);
}

std::optional<float> SettingsHolder::getFieldValue(const char* field) const {
    const Ref<IField> control = FindField(field);
    return control ? std::optional(control->GetValue()) : std::nullopt;
}

void SettingsHolder::LoadSettings() {
    for (const TuningField& field : tuningFields)
        setFieldValue(field.control, PersistentSettings::instance.*field.value);
}

void SettingsHolder::SaveSettings() {
    for (const TuningField& field : tuningFields) {
        float& value = PersistentSettings::instance.*field.value;
        // A value whose control can't be found keeps what it had: a grip of 0.9 stays 0.9 and is
        // stored again.
        value = getFieldValue(field.control).value_or(value);
    }
    PersistentSettings::instance.SaveSettings();
}

void SettingsHolder::LoadPresets(int version) {
    PersistentSettings::instance.LoadPresetValues(version);
    // Runs after an unknown version too, which puts the instance's unchanged values back over
    // unsaved edits. The preset isn't in the preferences until SaveSettings.
    LoadSettings();
}

}  // namespace Brimo
