#pragma once

#include <optional>

#include "gameplay/objects/Spawner.h"
#include "gameplay/objects/SpawnerFallingObject.h"

namespace Brimo {

/// Pushes balls or boxes out of a portal, along its forward axis.
class ObjectSpawner : public Spawner {
public:
    enum class ObjectType { ball, box };

    static constexpr float portalThickness = 0.04f;

    Ref<GameObject> portal;
    float spawningSpeed = 3.0f;  ///< Of the slide through the portal, in units a second.
    ObjectType objectType = ObjectType::ball;
    Vec3 objectSize{1.0f};  ///< A ball's diameter is z.
    Quat objectRotation;
    float objectOffset = 0.0f;  ///< The slide runs from this far behind the portal to this far before it.
    Ref<SpawnerFallingObject> spawningObject;  ///< The inactive template.

    void Init() override;
    void Spawn() override;
    void SetSpawningObject(SpawnerFallingObject& object);
    Vec4 GetClipPlane() const;

    void DescribeFields(Fields& fields) override;

private:
    SpawnerObject& CreateSpawningObject();

    std::optional<SpawnerPool<SpawnerObject>> spawnedObjectsPool;
};

}  // namespace Brimo
