/*
 * Describes and prepares a checkpoint gate of variable size that can double as a spawnpoint. A
 * refresh names it, lets the base class do its part, and then shows or hides the spawnpoint and
 * arrow together. Preparing for the game copies the number and the flag to the CheckpointV2 and
 * adds it to the level's list.
 */
#include "level/items/LevelCheckpointV2.h"

#include "gameplay/objects/CheckpointV2.h"
#include "level/Level.h"

namespace Brimo {

void LevelCheckpointV2::Refresh() {
    UpdateName();
    LevelGateItem::Refresh();
    if (!LevelObject()) return;
    LevelObject()->GetComponent<CheckpointV2>()->bobySpawnpoint->SetActive(isSpawnpoint);
    Arrow()->GetGameObject().SetActive(isSpawnpoint);
}

LevelGateItem::Shape LevelCheckpointV2::GetShape() {
    const CheckpointV2& gate = *LevelObject()->GetComponent<CheckpointV2>();
    // The joint lies one end piece in from half the size: a size of 10 with ends of 1 gives 5 - 1
    // = 4.
    return {.middle = *gate.bobyMiddle,
            .left = *gate.bobyEndLeft,
            .right = *gate.bobyEndRight,
            .trigger = *gate.triggerCollider,
            .joint = size * 0.5f - endWidth,
            .triggerWidth = size,
            .leftTextureSign = 1.0f};
}

void LevelCheckpointV2::SetCheckpointNumber(int number) {
    checkpointNumber = number;
    UpdateName();
}

void LevelCheckpointV2::UpdateName() {
    GetGameObject().name = fmt::format("CP {} V2", checkpointNumber);
}

void LevelCheckpointV2::PrepareForGame() {
    if (LevelObject()) {
        CheckpointV2& gate = *HandOverLevelObject("CheckpointV2").GetComponent<CheckpointV2>();
        gate.checkpointNumber = checkpointNumber;
        gate.isSpawnpoint = isSpawnpoint;
        gate.spawnpoint = TakeArrow().value();
        PreparedLevel().checkpointsV2.push_back(gate);
    }
    LevelItem::PrepareForGame();
}

void LevelCheckpointV2::CheckSettings() {
    // Keeps the joint in GetShape above 0; at exactly twice endWidth nothing would be left between
    // the ends.
    Require(size > 2.0f * endWidth,
            fmt::format("size must be above {}, the two end pieces", 2.0f * endWidth));
}

void LevelCheckpointV2::DescribeSettings(Fields& fields) {
    LevelItem::DescribeSettings(fields);
    fields("isSpawnpoint", isSpawnpoint);
    fields("size", size);
}

}  // namespace Brimo
