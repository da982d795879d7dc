#pragma once

#include "debug/controls/TapZone.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// A tap at the top centre of the screen hides or shows some objects.
class CornerClickDisabler : public Component {
public:
    bool active = true;
    std::vector<Ref<GameObject>> objects;

    void UpdateObjects();

private:
    void OnStart() override { UpdateObjects(); }
    void OnUpdate() override;

    TapZone zone;
};

/// A click in the bottom left corner hides or shows some objects, and each showing flips the sun's shadows.
class DebugDisabler : public Component {
public:
    std::vector<Ref<GameObject>> itemsToDisable;
    bool isEnabled = true;
    /// The corner's share of the screen.
    Vec2 buttonRatio{0.2f, 0.2f};
    bool shadowsEnabled = false;

    void EnableOrDisableItems(bool enable);

private:
    void OnStart() override { EnableOrDisableItems(IsEnabled()); }
    void OnUpdate() override;
};

/// Asks for 60 frames a second, and removes itself.
class FrameRateSetter : public Component {
private:
    void OnWake() override;
};

/// Marks an object that is not meant to stay in its scene.
class DeleteMe : public Component {};

}  // namespace Brimo
