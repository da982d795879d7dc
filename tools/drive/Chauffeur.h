#pragma once

#include <map>
#include <memory>

#include "drive/Playthrough.h"
#include "pilot/Driver.h"
#include "pilot/Practice.h"

namespace Brimo {

/// Lets the pilot steer in the real game.
class Chauffeur : public Object {
public:
    /// How a drive ended.
    enum class End { Finished, Died, ReachedSpawnpoint, TimeUp };

    /// Practises a level. That takes an engine of its own, so the game must not be running.
    void Learn(int levelID);
    bool Knows(int levelID) const { return lessons.contains(levelID); }

    /// Waits for the countdown to end, unless the run is on already, and drives. Throws for a level that it
    /// has not learnt, or when no run starts.
    End Drive(Playthrough& game, int levelID, double seconds, bool stopsAtSpawnpoint = false);
    /// Must be called for every start of the game, so that it knows when a run is on.
    void Watch();
    bool IsRunOn() const { return isRunOn; }

private:
    struct Lesson {
        explicit Lesson(int levelID);

        Pilot::Circuit circuit;
        Pilot::Plan plan;
    };

    std::map<int, std::unique_ptr<Lesson>> lessons;
    bool isRunOn = false;
    bool isWatching = false;
};

}  // namespace Brimo
