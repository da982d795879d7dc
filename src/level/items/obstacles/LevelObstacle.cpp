/*
 * Turns the rectangles that a subclass lists in `Surfaces` into poses in the space that the caller
 * asks for. `Init` builds an item once while authoring, and `LineAcross` makes its two track
 * points from `GetSurfacePoint`, so the order of a subclass's list decides where that line runs.
 */
#include "level/items/obstacles/LevelObstacle.h"

#include "foundation/util/SceneObjectExtensions.h"

namespace Brimo {

void LevelObstacle::Init() {
    // Returning here also skips `Refresh`, so a second call does not rebuild the item.
    if (!IsAuthoring() || levelItemInitialized) return;
    LevelItem::Init();
    Refresh();
}

OrientedPoint LevelObstacle::GetSurfacePoint(int surfaceIndex, Vec2 relativePosition, Space relativeTo) {
    const std::vector<Surface> surfaces = Surfaces();
    // The default `Surfaces` is empty, so for such an item every index ends here with the zero
    // pose.
    if (surfaceIndex < 0 || surfaceIndex >= std::ssize(surfaces))
        return InSpace(OrientedPoint::Zero(), relativeTo);
    const Surface& surface = surfaces[surfaceIndex];
    // The pose's forward axis is `inwards`, so `up` must not be parallel to it.
    const OrientedPoint center{surface.center, Math::LookRotation(surface.inwards, surface.up)};
    return InSpace(GetRectangleSurfacePoint(relativePosition, center, surface.size.x, surface.size.y),
                   relativeTo);
}

SoundEmitter& LevelObstacle::AddSoundEmitter(GameObject& object, SoundEmitterType type) {
    SoundEmitter& emitter = GetOrAddComponent_<SoundEmitter>(object);
    emitter.type = type;
    return emitter;
}

void LevelObstacle::SetNumberedName(std::string_view prefix) {
    GetGameObject().name = fmt::format("{}{}", prefix, instanceId);
}

std::vector<TrackPoint> LevelObstacle::LineAcross(float width) {
    // An item with fewer than two surfaces gets the zero pose, in world space, for each missing
    // end.
    const auto end = [&](int surfaceIndex) {
        const OrientedPoint pose = GetSurfacePoint(surfaceIndex, surfaceCenter, Space::World);
        return TrackPoint{pose.position, pose.Up(), width};
    };
    return {end(0), end(1)};
}

}  // namespace Brimo
