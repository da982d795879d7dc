#include "debug/tuning/SettingsHolder.h"

#include "debug/tuning/PersistentSettings.h"
#include "debug/widgets/IField.h"

namespace Brimo {

Ref<IField> SettingsHolder::FindField(const char* name) const {
    const Ref<Transform> child = GetTransform().Find(name);
    const Ref<IField> field = child ? child->GetComponent<IField>() : nullptr;
    if (!field) Log::Error("The tuning panel has no field {}", name);
    return field;
}

void SettingsHolder::LoadSettings() {
    for (const TuningField& field : tuningFields) {
        if (const Ref<IField> control = FindField(field.control))
            control->SetValue(PersistentSettings::instance.*field.value);
    }
}

void SettingsHolder::SaveSettings() {
    for (const TuningField& field : tuningFields) {
        if (const Ref<IField> control = FindField(field.control))
            PersistentSettings::instance.*field.value = control->GetValue();
    }
    PersistentSettings::instance.SaveSettings();
}

void SettingsHolder::LoadPresets(int version) {
    PersistentSettings::instance.LoadPresetValues(version);
    LoadSettings();
}

}  // namespace Brimo
