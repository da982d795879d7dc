#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class PropertySetter;
class SettingsHolder;

/// Opens the tuning panel, and on closing it stores its values and gives them to the sphere.
class SettingsController : public Component {
public:
    Ref<GameObject> settingsPanel;
    Ref<SettingsHolder> settingsHolder;
    Ref<PropertySetter> propertySetter;

    void UpdateProperties();
    void ShowSettingsPanel();
    void HideSettingsPanel();
    /// By the name of a scene.
    void LoadLevel(const std::string& levelName);

private:
    void OnWake() override;
    void OnStart() override { UpdateProperties(); }
};

}  // namespace Brimo
