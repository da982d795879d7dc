/*
 * Connects the practised pilot to a running game. `Learn` prepares a plan for a level ahead of
 * time, `Watch` follows the level events to know whether a run is on, and `Drive` lets a driver
 * steer by the plan until an event or the clock ends the drive.
 */
#include "drive/Chauffeur.h"

#include "gameplay/IGameplay.h"
#include "level/Level.h"

namespace Brimo {
namespace {
constexpr double countdownPatience = 10.0;
}

Chauffeur::Lesson::Lesson(int levelID)
    : circuit(levelID), plan(circuit.MakePlan(Pilot::Practise(circuit).adjustments)) {}

void Chauffeur::Learn(int levelID) {
    if (!Knows(levelID)) lessons[levelID] = std::make_unique<Lesson>(levelID);
}

void Chauffeur::Watch() {
    isRunOn = false;
    // The handlers are added once, so a later start of the game only clears the flag and does not
    // double them.
    if (std::exchange(isWatching, true)) return;
    Level::OnLevelStart.Add(this, [this] { isRunOn = true; });
    for (Event<>* end : {&Level::OnLevelReset, &Level::OnLevelDestroy})
        end->Add(this, [this] { isRunOn = false; });
}

Chauffeur::End Chauffeur::Drive(Playthrough& game, int levelID, double seconds, bool stopsAtSpawnpoint) {
    if (!Knows(levelID)) throw DriveFailure(fmt::format("the pilot has not practised level {}", levelID));
    if (!game.RunUntil([&] { return isRunOn; }, countdownPatience)) throw DriveFailure("no run has started");

    IGameplay& gameplay = *game.Shared()->gameplay;
    Pilot::Driver driver(lessons[levelID]->plan, gameplay);
    std::optional<End> end;
    // Destroyed before `driver` and `end`, to which the handlers below refer.
    Object drive;
    gameplay.OnFinishReached.Add(&drive, [&] { end = End::Finished; });
    gameplay.OnSphereDeath.Add(&drive, [&] { end = End::Died; });
    if (stopsAtSpawnpoint)
        gameplay.OnSpawnpointReached.Add(&drive, [&](Collider&) { end = End::ReachedSpawnpoint; });
    game.OnFrame.Add(&drive, [&] { driver.Update(); });

    game.RunUntil([&] { return end.has_value(); }, seconds);
    driver.LetGo();
    return end.value_or(End::TimeUp);
}

}  // namespace Brimo
