#pragma once

#include <map>
#include "engine/scene/GameObject.h"

namespace Brimo {

class Button;
class Text;

/// Counts the scene's objects, meshes, colliders and bodies, on request only.
class HudStats : public Component {
public:
    /// The overlay keeps its own objects here, where they are not counted.
    static constexpr int ignoredLayer = 4;
    /// Set it to ask for a new count.
    static inline constinit bool refresh = false;

    Ref<Text> textStats;
    Ref<Button> buttonRefresh;
    /// Activated if the scene has no event system of its own.
    Ref<GameObject> eventSystem;

    void RefreshStats();

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine RefreshSoon();
    static bool IsIgnored(const Transform& transform) {
        return transform.GetGameObject().GetLayer() == ignoredLayer;
    }
    void CollectStats();
    void CountMesh(const GameObject& object);
    std::string StringStats();

    std::map<std::string, int> stats;
};

/// Moves the overlay's parent to the world's origin.
class HudParent : public Component {
private:
    void OnStart() override { GetTransform().SetPosition({}); }
};

}  // namespace Brimo
