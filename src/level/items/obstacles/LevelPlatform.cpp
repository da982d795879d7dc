/*
 * Keeps the settings of a moving slab and the slab object itself, which is a child of the level
 * object. While authoring, the child is found by name or created on demand. For the game,
 * `HandOverPlatform` renames it and moves it out of the item, and `CopyTimetableTo` fills in the
 * `MovingObject` that drives it.
 */
#include "level/items/obstacles/LevelPlatform.h"

#include "foundation/Layers.h"
#include "level/items/SelectParent.h"

namespace Brimo {

void LevelPlatform::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("platformWidth", platformWidth);
    fields("platformLength", platformLength);
    fields("edgeSize", edgeSize);
    fields("cornerSize", cornerSize);
    fields("colliderPadding", colliderPadding);
    fields("startDelay", startDelay);
    fields("startT", startT);
    fields("loopType", loopType);
    fields("forwardDuration", forwardDuration);
    fields("forwardCurve", forwardCurve);
    fields("forwardPause", forwardPause);
    fields("backwardsDuration", backwardsDuration);
    fields("backwardsCurve", backwardsCurve);
    fields("backwardsPause", backwardsPause);
}

void LevelPlatform::CheckSettings() {
    LevelBoxItem::CheckSettings();
    // Zero is refused too, in either direction. The pauses and `startT` are not checked here.
    Require(forwardDuration > 0.0f && backwardsDuration > 0.0f,
            "forwardDuration and backwardsDuration must be above 0");
}

GameObject& LevelPlatform::PlatformObject() {
    // The reference is kept, so the search by name runs while it is still empty. That is what lets
    // the slab be found again after it has been renamed.
    if (platformObject) return *platformObject;
    constexpr const char* name = "PlatformObject";
    if (const Ref<Transform> child = LevelObject()->GetTransform().Find(name)) {
        platformObject = child->GetGameObject();
    } else {
        platformObject = LevelObject()->AddChild(name);
        // A child that was already there keeps its own layer and components. This setup is for a
        // new one.
        platformObject->SetLayer(Layers::TerrainDynamic);
        platformObject->AddComponent<SelectParent>();
    }
    return *platformObject;
}

Vec3 LevelPlatform::PaddedSize(float height) const {
    // The padding comes off both sides: a width of 4 with a padding of 0.03 leaves 3.94. The
    // height is used as given.
    return {platformWidth - 2.0f * colliderPadding, height, platformLength - 2.0f * colliderPadding};
}

GameObject& LevelPlatform::HandOverPlatform(std::string name) {
    // The slab has to be fetched before it gets its new name, because the first search goes by the
    // old one.
    GameObject& slab = PlatformObject();
    slab.name = std::move(name);
    // The slab becomes a sibling of the item, under the item's own parent.
    slab.GetTransform().SetParent(GetTransform().GetParent());
    return slab;
}

void LevelPlatform::CopyTimetableTo(MovingObject& object, int direction) const {
    object.startDelay = startDelay;
    object.startDirection = direction;
    // A `startT` of 1.5 reaches the object as 1, while the setting itself stays as it was.
    object.startT = Math::Clamp01(startT);
    object.loopType = loopType;
    object.forwardDuration = forwardDuration;
    object.forwardCurve = forwardCurve;
    object.forwardPause = forwardPause;
    object.backwardsDuration = backwardsDuration;
    object.backwardsCurve = backwardsCurve;
    object.backwardsPause = backwardsPause;
}

}  // namespace Brimo
