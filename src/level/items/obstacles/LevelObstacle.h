#pragma once

#include "gameplay/objects/SoundEmitter.h"
#include "level/items/LevelItem.h"

namespace Brimo {

/// What the items of moving and loose things share.
class LevelObstacle : public LevelItem {
public:
    Ref<GameObject> LevelObject() override { return FindLevelObject(); }
    /// A new item is built at once, with its default settings.
    void Init() override;
    OrientedPoint GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) override;
    int GetSurfacesCount() const override { return static_cast<int>(Surfaces().size()); }

    /// Gives the object an emitter of that type, or retypes the one that it has.
    static SoundEmitter& AddSoundEmitter(GameObject& object, SoundEmitterType type);

protected:
    static constexpr float maxLooseSpin = 20.0f;  ///< Radians a second, for what can be pushed about.

    /// A rectangle in the level object's space. Its frame looks into the item.
    struct Surface {
        Vec3 center;
        Vec3 inwards;
        Vec2 size;
        Vec3 up = Dir::up;
    };

    virtual std::vector<Surface> Surfaces() const { return {}; }
    /// Names the item's object with `prefix` and its number.
    void SetNumberedName(std::string_view prefix);
    /// The straight way from the middle of surface 0 to the middle of surface 1.
    std::vector<TrackPoint> LineAcross(float width);
};

}  // namespace Brimo
