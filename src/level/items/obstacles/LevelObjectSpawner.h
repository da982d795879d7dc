#pragma once

#include "gameplay/objects/ObjectSpawner.h"
#include "level/items/obstacles/LevelSpawner.h"

namespace Brimo {

class Mesh;
class MeshFilter;
struct Bounds;

/// A round portal that pushes out balls or boxes along its +z.
///
/// Surfaces, each a single point: 0 the centre, then the rim's 1 bottom, 2 top, 3 right and 4 left.
class LevelObjectSpawner : public LevelSpawner {
public:
    static constexpr float radius = 0.735f;  ///< Of the portal's ring, at size 1.

    float size = 1.0f;  ///< Scales the portal.
    float spawningSpeed = 3.0f;
    ObjectSpawner::ObjectType objectType = ObjectSpawner::ObjectType::ball;
    Vec3 objectSize{1.0f};  ///< A ball's diameter is z.
    Quat objectRotation;

    void Refresh() override;
    void PrepareForGame() override;
    void DescribeSettings(Fields& fields) override;
    void CheckSettings() override;

    /// How far from the portal's plane an object is clear of it.
    float GetObjectOffset();
    /// The box round the target's mesh as it is turned and scaled in `parent`, centred on the origin.
    static Bounds GetLocalBounds(const MeshFilter& target, const Transform& parent);

private:
    std::vector<Surface> Surfaces() const override;
    /// The time to fall out of the level, when it is thrown straight down.
    float ShortestLife() const override;

    bool SpawnsBoxes() const { return objectType == ObjectSpawner::ObjectType::box; }
    ObjectSpawner& GetSpawner();
    /// Shows an object as it stands once it is out of the portal.
    void RefreshSpawningObject();
    void DestroySpawningObject();
    std::shared_ptr<Mesh> GenerateBoxMesh() const;
    Ref<SpawnerFallingObject> CreateSpawnerBall() const;
    Ref<SpawnerFallingObject> CreateSpawnerBox();

    Ref<GameObject> spawningObject;  ///< The preview.
};

}  // namespace Brimo
