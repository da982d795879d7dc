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

private:
    void OnStart() override { LoadSettings(); }
    /// Unset, with an error logged, when the panel lacks it.
    Ref<IField> FindField(const char* name) const;
};

}  // namespace Brimo
