#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo::BrimoOld {

/// Where the ball is put next: the object "SpawnPoint", which any of these finds or creates.
class SpawnPointOld : public Component {
public:
    static constexpr const char* levelStartName = "Level Start";
    static constexpr const char* oldLevelStartName = "Level Start Old";

    static inline constinit bool isLevelStart = false;

    /// In the editor a new spawn point goes to "DEBUG Spawn", or else to the level's start.
    static void Init();
    static SpawnPointOld& GetInstance();
    static GameObject& GetSceneObject() { return GetInstance().GetGameObject(); }
    static void SetPosition(Vec3 pos, bool isAtLevelStart);
    static void SetRotation(Quat rot) { GetSceneObject().GetTransform().SetRotation(rot); }
    /// Just above a level's start marker, facing as it does.
    static void SetToLevelStart(const Transform& marker);

private:
    static inline constinit Ref<SpawnPointOld> instance;
};

}  // namespace Brimo::BrimoOld
