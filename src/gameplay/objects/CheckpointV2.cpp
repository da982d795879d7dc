/*
 * Switches a checkpoint between its passed and unpassed look, with its trigger on only while it is
 * unpassed. SetActivated drives everything: it finds the renderers on first use, then sets the
 * flag, the trigger and the materials together. Waking subscribes it to the level's reset, which
 * puts the checkpoint back to unpassed.
 */
#include "gameplay/objects/CheckpointV2.h"

#include "engine/render/MeshRenderer.h"
#include "level/Level.h"

namespace Brimo {

void CheckpointV2::SetActivated(bool state) {
    // Looked up on demand, so the first call needs no earlier setup beyond the object references
    // being filled in.
    if (!initilized) Init();
    isActivated = state;
    triggerCollider->SetEnabled(!state);

    // The body's slot is a parameter because the respawn marker keeps its body in slot 2, not 1.
    const auto light = [&](Renderer::Materials& slots, std::size_t bodySlot) {
        slots.at(0) = state ? materialLedActivated : materialLedNotActivated;
        slots.at(bodySlot) = state ? materialBodyActivated : materialBodyNotActivated;
    };
    light(bobyMiddleRenderer->sharedMaterials, 1);
    // The posts take the bar's whole list, so all three must share one slot layout.
    bobyEndLeftRenderer->sharedMaterials = bobyMiddleRenderer->sharedMaterials;
    bobyEndRightRenderer->sharedMaterials = bobyMiddleRenderer->sharedMaterials;
    light(bobySpawnpointRenderer->sharedMaterials, 2);
}

void CheckpointV2::DescribeFields(Fields& fields) {
    fields("checkpointNumber", checkpointNumber);
    fields("isSpawnpoint", isSpawnpoint);
    fields("spawnpoint", spawnpoint);
    fields("triggerCollider", triggerCollider);
    fields("bobyMiddle", bobyMiddle);
    fields("bobyEndLeft", bobyEndLeft);
    fields("bobyEndRight", bobyEndRight);
    fields("bobySpawnpoint", bobySpawnpoint);
    fields("materialLedActivated", materialLedActivated);
    fields("materialLedNotActivated", materialLedNotActivated);
    fields("materialBodyActivated", materialBodyActivated);
    fields("materialBodyNotActivated", materialBodyNotActivated);
}

void CheckpointV2::OnWake() {
    Level::OnLevelReset.Add(this, [this] { SetActivated(false); });
}

void CheckpointV2::Init() {
    initilized = true;
    bobyMiddleRenderer = bobyMiddle->GetComponent<MeshRenderer>();
    bobyEndLeftRenderer = bobyEndLeft->GetComponent<MeshRenderer>();
    bobyEndRightRenderer = bobyEndRight->GetComponent<MeshRenderer>();
    bobySpawnpointRenderer = bobySpawnpoint->GetComponent<MeshRenderer>();
}

}  // namespace Brimo
