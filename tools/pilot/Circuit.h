#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/Engine.h"
#include "gameplay/record/GameRecord.h"
#include "pilot/Plan.h"
#include "pilot/ScratchFolder.h"

namespace Brimo::Pilot {

/// How one run went.
struct Outcome {
    bool finished = false;  ///< With every checkpoint. A run ends at its first death.
    /// Checkpoints counted as passed because they lie behind where the run starts, as the game would not.
    int creditedCheckpoints = 0;
    int timeMs = 0;
    std::vector<int> spawnpointTimesMs;
    int deaths = 0;
    std::uint64_t stateHash = 0;  ///< Of the sphere's state in every frame.
    GameRecord record;
    double wallSeconds = 0.0;  ///< What playing it took this machine, without the loading.

    // Where it was last in control, and what went wrong there.
    int place = 0;
    Vec3 position;
    float speed = 0.0f;
    std::string cause;
};

/// One level, ready to be driven without a window. Every run has an engine of its own, so no other may
/// exist meanwhile, and the same run always goes the same way.
class Circuit {
public:
    /// Plays the bundle that the build has baked.
    explicit Circuit(int levelID);
    /// Bakes the file first. Both throw `DataError` for a level that cannot be played.
    explicit Circuit(const std::filesystem::path& levelFile);

    int LevelID() const { return id; }
    const std::filesystem::path& BundleFile() const { return bundleFile; }
    const Course& GetCourse() const { return course; }
    int SpawnpointCount() const { return spawnpointCount; }
    /// The lowest tier of sphere that the level allows, with which it is driven.
    int SphereTier() const;
    /// For that tier.
    Plan MakePlan(std::span<const Adjustment> adjustments) const;

    /// From standstill at a spawnpoint, counted from 1, or from the start for 0. With a folder for shots,
    /// saves a frame there every second.
    Outcome Drive(const Plan& plan, int spawnpoint = 0, const std::filesystem::path& shots = {}) const;
    /// Runs one frame, and may draw it. False ends the run.
    using Viewer = std::function<bool(Engine&)>;
    void Watch(const Plan& plan, const Viewer& viewer) const { Run(plan, 0, viewer); }

private:
    Outcome Run(const Plan& plan, int spawnpoint, const Viewer& viewer) const;
    void Load(const std::filesystem::path& levelFile, bool bakes);

    ScratchFolder scratch;
    std::filesystem::path bundleFile;
    int id = 0;
    int environment = 0;
    int spawnpointCount = 0;
    Course course;
};

}  // namespace Brimo::Pilot
