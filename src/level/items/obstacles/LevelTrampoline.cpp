/*
 * Fits the pad and its trigger to `size` while authoring, then passes the force and a sound
 * emitter to the `Trampoline` component for the game. The level object must already carry that
 * component.
 */
#include "level/items/obstacles/LevelTrampoline.h"

#include "engine/physics/Collider.h"
#include "gameplay/objects/Trampoline.h"
#include "level/items/obstacles/LevelObstacle.h"

namespace Brimo {
namespace {

constexpr float bodyHeightScale = 1.9f;
// The trigger's width as a share of the pad's: a size of 1.9 gives about 1.2.
constexpr float triggerShare = 0.63f;
constexpr float triggerHeight = 0.1f;

}  // namespace

void LevelTrampoline::Refresh() {
    RefreshShape();
    RefreshLocation();
}

void LevelTrampoline::RefreshShape() {
    const Trampoline& trampoline = *LevelObject()->GetComponent<Trampoline>();
    // The scale goes on the parent of the trampoline part, not on the part itself. Its height is
    // the same for every size.
    trampoline.trampoline->GetTransform().GetParent()->SetLocalScale({size, bodyHeightScale, size});
    trampoline.triggerCollider->GetTransform().SetLocalScale(
        {size * triggerShare, triggerHeight, size * triggerShare});
}

void LevelTrampoline::PrepareForGame() {
    GameObject& object = HandOverLevelObject("Trampoline");
    Trampoline& trampoline = *object.GetComponent<Trampoline>();
    trampoline.force = force;
    // `AddSoundEmitter` is static, so this item can use it without being an obstacle.
    trampoline.soundEmitter = LevelObstacle::AddSoundEmitter(object, SoundEmitterType::Trampoline);
    LevelItem::PrepareForGame();
}

void LevelTrampoline::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("size", size);
    fields("force", force);
}

}  // namespace Brimo
