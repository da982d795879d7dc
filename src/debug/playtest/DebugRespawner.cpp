/*
 * Lets a tester respawn the sphere at a chosen spawnpoint or at the finish. OnUpdate keeps looking
 * for the gameplay and the level until it has them, and builds the buttons anew for each level it
 * finds. A press marks the run as cheated, has PoseFor turn the button's index into a pose, and
 * respawns the sphere there.
 */
#include "debug/playtest/DebugRespawner.h"

#include "debug/widgets/Selector.h"
#include "foundation/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/Gameplay.h"
#include "level/Level.h"

namespace Brimo {

namespace {

/// In the finish platform's own space, whose y runs along the track.
constexpr Vec3 finishSpawnPoint{0.0f, -3.0f, 0.5f};

}  // namespace

Ref<Gameplay> DebugRespawner::TryToGetGameplay() {
    return ResourceHandler::ComponentOf<Gameplay>(GameObject::Find("Game"));
}

Ref<Level> DebugRespawner::TryToGetLevel() {
    return ResourceHandler::ComponentOf<Level>(GameObject::Find("LEVEL"));
}

void DebugRespawner::OnStart() {
    gameplay = TryToGetGameplay();
    level = TryToGetLevel();
    if (level) AddSpawnPointsButtons(level->GetNumberOfSpawnPoints_Debug());
}

void DebugRespawner::OnUpdate() {
    if (!gameplay) gameplay = TryToGetGameplay();
    if (level) return;
    // Without a level the old buttons would offer spawnpoints that no longer exist. The flag in
    // RemoveButtons keeps this from clearing the row again on every frame.
    RemoveButtons();
    level = shared ? shared->level.As<Level>() : TryToGetLevel();
    if (!level) return;
    // A newly found level starts as an honest run.
    cheatingUsed = false;
    AddSpawnPointsButtons(level->GetNumberOfSpawnPoints_Debug());
}

void DebugRespawner::RemoveButtons() {
    if (std::exchange(haveSpawnPointsButtons, false)) spawnSelector->RemoveChildren();
}

void DebugRespawner::AddSpawnPointsButtons(int count) {
    RemoveButtons();
    spawnSelector->AddSpawnButtons(count, {this, &DebugRespawner::OnSpawnButtonSelected});
    haveSpawnPointsButtons = true;
}

void DebugRespawner::OnSpawnButtonSelected(int index) {
    // Set before the checks below, so even a press that moves nothing marks the run.
    cheatingUsed = true;
    if (!gameplay) return;
    if (index == Selector::finishId && level) level->SetAllCheckpointsActivated();
    const std::optional<OrientedPoint> pose = PoseFor(index);
    if (!pose) return Log::Warning("There is no spawn point {}", index);
    // The pose is set first, for the respawn that follows to use.
    gameplay->SetSpawnPoint(*pose);
    gameplay->Respawn();
}

std::optional<OrientedPoint> DebugRespawner::PoseFor(int index) const {
    if (index == Selector::finishId) {
        const Ref<GameObject> finish = GameObject::Find("FinishPlatform");
        if (!finish) return std::nullopt;
        const Transform& platform = finish->GetTransform();
        // The platform's y runs along the track, so its Up is the direction to look in, and the
        // point's -3 lies against that direction.
        return OrientedPoint{platform.TransformPoint(finishSpawnPoint),
                             Math::LookRotation(platform.Up(), Dir::up)};
    }
    if (!level) return std::nullopt;
    return level->GetSpawnpointByNumber_Debug(index);
}

}  // namespace Brimo
