/*
 * Runs level 1 over and over for tuning. Restart handles the level's loading, the sphere's death
 * and the finish alike, so the first start and the later ones take the same path.
 */
#include "debug/tuning/TuningCourse.h"

#include "economy/EconomySettings.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/IGameplay.h"
#include "level/ILevel.h"
#include "level/LevelSettings.h"

namespace Brimo {

void TuningCourse::OnStart() {
    gameplay->Init();
    const LevelSettings& settings = *EconomySettings::GetLevelSettings(1);
    level = ResourceHandler::LoadLevel(settings.levelID, settings.levelVersion);
    if (!level) return;
    // Bound before the level's Init, so that a load ending within that call still starts the
    // course.
    for (Event<>* event : {&level->OnLoaded, &gameplay->OnSphereDeath, &gameplay->OnFinishReached})
        event->Add(this, &TuningCourse::Restart);
    level->SetEnvironment(settings.environment);
    level->Init();
}

void TuningCourse::Restart() {
    level->ResetLevel();
    level->SetAllCheckpointsActivated();
    level->StartLevel();
    gameplay->EnableCamera(true);
    // Set before Respawn, so that the start is the current spawn point when the sphere comes back.
    gameplay->SetSpawnPoint(level->GetStartSpawnPoint());
    gameplay->Respawn();
    gameplay->Activate();
    gameplay->SetInteractable(true);
}

}  // namespace Brimo
