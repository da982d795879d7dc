#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class IField;

/// The tuning panel: each value has a field control on a child named after it.
class SettingsHolder : public Component {
public:
    /// From `PersistentSettings` to the controls.
    void LoadSettings();
    /// From the controls to `PersistentSettings` and the preferences.
    void SaveSettings();
    void ReturnToDefaults() { LoadPresets(0); }
    void LoadPresets(int version);

    /// By the control's name. One that the panel lacks is logged as an error.
    void setFieldValue(const char* field, float value);
    std::optional<float> getFieldValue(const char* field) const;

private:
    void OnStart() override { LoadSettings(); }
    Ref<IField> FindField(const char* name) const;
};

}  // namespace Brimo
