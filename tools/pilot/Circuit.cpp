/*
 * Plays a plan through one real level, frame by frame, and reports how the run went. Loading takes
 * the route from the authored level, bakes or locates its bundle and surveys the course once; each
 * run then sets up a new Stage from that bundle. During a run the Driver steers before a frame and
 * the Referee judges after it, reading the activated flags that the game's events set in the
 * level. Its Outcome carries the verdict, a hash of the motion and the recorded game.
 */
#include "pilot/Circuit.h"

#include <bit>
#include <chrono>

#include "content/Content.h"
#include "economy/EconomyConfig.h"
#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/core/DataError.h"
#include "engine/render/Graphics.h"
#include "foundation/GameCommon.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/IGameplay.h"
#include "gameplay/effects/HitEffects.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/record/GameRecorder.h"
#include "gameplay/visual/SphereManager.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/files/LevelBaker.h"
#include "level/files/LevelFile.h"
#include "pilot/Driver.h"
#include "pilot/Survey.h"

namespace Brimo::Pilot {
namespace {

constexpr int framesPerSecond = 60;
constexpr int countdownFrames = framesPerSecond;
// In seconds of game time without progress, as is the limit for a whole run below.
constexpr double longestStall = 6.0;
constexpr double longestRun = 240.0;

int SphereIndexFor(int levelID) {
    // Tiers count from 1 and the progression tables from 0, so tier 3 reads entry 2.
    return EconomyConfig::GetSphereTierNeededForLevel(levelID) - 1;
}

float TopSpeedFor(int levelID) {
    return GameCommon::GetPhysicalTopSpeed(
        EconomyConfig::sphereProgressionTopSpeed.at(SphereIndexFor(levelID)));
}

/// A fresh engine that holds the gameplay and one level, reset and waiting for its start.
struct Stage {
    Stage(const std::filesystem::path& dataFolder, const std::filesystem::path& bundleFile, int environment)
        : engine({.dataFolder = dataFolder}) {
        RegisterContent();
        gameplay = ResourceHandler::LoadGameplay();
        gameplay->SetStandaloneMode(false);
        gameplay->Init();

        std::unique_ptr<Bundle> bundle;
        Ref<GameObject> object;
        const std::string name = bundleFile.filename().string();
        AssetBundlesHandler::LoadLevelFromFile(bundleFile.parent_path(), name, name, bundle, object, true);
        // Loading hands back its object through the parameter, and one left unset is the sign of
        // failure.
        if (!object) throw DataError(bundleFile.string() + " cannot be loaded; has the build baked it?");
        level = object->GetComponent<Level>();
        level->SetEnvironment(environment);

        bool isLoaded = false;
        // Added before Init, so a load that ends within that call is noticed too. Otherwise frames
        // are run until the event comes.
        level->OnLoaded.Add(level, [&] { isLoaded = true; });
        level->Init();
        while (!isLoaded) engine.RunFrame();
        level->ResetLevel();
        engine.RunFrame();
    }

    // Declared first, so it is built before the gameplay and level are loaded and is destroyed
    // after the references to them.
    Engine engine;
    Ref<IGameplay> gameplay;
    Ref<Level> level;
};

/// Applies the rules of a run, as far as they bear on driving, and judges it.
class Referee : public Object {
public:
    Referee(Stage& stage, const Course& course)
        : level(*stage.level), gameplay(*stage.gameplay), course(course) {
        // These pointers follow the order of course.checkpoints, first the old kind and then the
        // gates; Judge uses one index for both lists. They point into the level, so a flag is seen
        // as soon as it changes.
        for (const auto& checkpoint : level.checkpoints) passed.push_back(&checkpoint->isActivated);
        for (const auto& gate : level.checkpointsV2) passed.push_back(&gate->isActivated);
        gameplay.OnCheckpointReached.Add(
            this, [this](Collider& trigger) { level.SetCheckpointActivated(trigger, true); });
        gameplay.OnCheckpointV2Reached.Add(
            this, [this](Collider& trigger) { level.SetCheckpointV2Activated(trigger, true); });
        gameplay.OnSpawnpointReached.Add(this, [this](Collider& trigger) {
            level.SetSpawnpointActivated(trigger, true);
            // The time is the one Judge set last, since this event comes while a frame is still
            // running.
            outcome.spawnpointTimesMs.push_back(outcome.timeMs);
        });
        // Crossing the finish with a checkpoint still open leaves this false, and the run goes on.
        gameplay.OnFinishReached.Add(this, [this] { outcome.finished = level.AllCheckpointsActivated(); });
        gameplay.OnSphereDeath.Add(this, &Referee::OnDeath);
    }

    /// Credits the checkpoints that lie behind the spawnpoint that the run starts from.
    void Start(int place) {
        // One index runs through both loops and moves on even for a skipped entry. With two
        // checkpoints and one gate, the gate is entry 2.
        std::size_t index = 0;
        for (const auto& checkpoint : level.checkpoints) {
            if (course.checkpoints[index++].to >= place) continue;
            level.SetCheckpointActivated(*checkpoint->triggerCollider, true);
            ++outcome.creditedCheckpoints;
        }
        for (const auto& gate : level.checkpointsV2) {
            if (course.checkpoints[index++].to >= place) continue;
            level.SetCheckpointV2Activated(*gate->triggerCollider, true);
            ++outcome.creditedCheckpoints;
        }
        // Both clocks start here, so the countdown counts neither as time nor as a stall.
        startTime = advanceTime = Time::Now();
    }

    /// After each frame. False once the run is over.
    bool Judge(const Driver& driver) {
        const BrimoTarget& sphere = *gameplay.GetBrimoTarget();
        // Hashed before any verdict, so the first and the last judged frame are included.
        Hash(sphere.position);
        Hash(sphere.velocity);
        outcome.timeMs = Math::RoundToInt(static_cast<float>((Time::Now() - startTime) * 1000.0));
        if (outcome.finished || outcome.deaths > 0) return false;

        const Course::Point& point = course.At(driver.Place());
        // Over a gap the sphere is never on the course. Elsewhere it may be up to one unit beyond
        // the edge: with a half width of 2, the distance must be below 3.
        const bool isOnCourse =
            !point.IsGap() && Math::Distance(sphere.position, point.position) < point.halfWidth + 1.0f;
        // This has to come before the place is updated below, or the driver would never be ahead
        // of it. A driver that waits, as for a platform, is not stalling.
        if (driver.IsWaiting() || (isOnCourse && driver.Place() > outcome.place)) advanceTime = Time::Now();
        // The place moves only on the ground and never backwards, so after a fall it still tells
        // where the sphere last had ground under it.
        if ((isOnCourse || driver.IsWaiting()) && sphere.stateAir == BrimoTarget::StatesAir::GROUND &&
            driver.Place() >= outcome.place) {
            outcome.place = driver.Place();
            outcome.position = sphere.position;
            outcome.speed = sphere.velocityMagnitude;
        }

        for (std::size_t i = 0; i < passed.size(); ++i) {
            // A checkpoint gets some room to be triggered. If PointsIn(3.0f) were 12, one that
            // ends at 100 would be missed once the place reaches 112. The place is then set back
            // to 100, so the outcome points at the checkpoint.
            if (*passed[i] || outcome.place < course.checkpoints[i].to + PointsIn(3.0f)) continue;
            outcome.place = course.checkpoints[i].to;
            outcome.cause = "missed a checkpoint";
        }
        if (Time::Now() - advanceTime > longestStall)
            outcome.cause = isOnCourse ? "got stuck" : "left the route";
        // Each of these tests may replace the cause before it, so running out of time wins over a
        // stall.
        if (Time::Now() - startTime > longestRun) outcome.cause = "ran out of time";
        return outcome.cause.empty();
    }

    Outcome outcome;

private:
    void OnDeath() {
        outcome.deaths = 1;
        // Looks a little past the last place on the ground, because the jump or the platform
        // begins only after it.
        const Ground ahead = course.At(outcome.place + PointsIn(3.0f)).ground;
        outcome.cause = ahead == Ground::Ferried ? "missed a moving platform"
                        : ahead == Ground::Gap   ? "missed the jump"
                                                 : "fell off";
    }

    /// FNV-1a, a number at a time.
    void Hash(Vec3 vector) {
        // The bits go in rather than the value, so a difference in the last digit, or between 0.0
        // and -0.0, counts too.
        for (int axis = 0; axis < 3; ++axis)
            outcome.stateHash =
                (outcome.stateHash ^ std::bit_cast<std::uint32_t>(vector[axis])) * 0x100000001b3;
    }

    // These are references, so the stage and the course must outlive the referee; Run declares its
    // stage first.
    Level& level;
    IGameplay& gameplay;
    const Course& course;
    std::vector<const bool*> passed;
    double startTime = 0.0;
    double advanceTime = 0.0;
};

void PutSphereOn(IGameplay& gameplay, const OrientedPoint& pose, int levelID) {
    gameplay.SetMaxTopSpeed(GameCommon::GetPhysicalMaxTopSpeed());
    gameplay.SetTopSpeed(TopSpeedFor(levelID));
    gameplay.SetHandling(GameCommon::GetPhysicalHandling(
        EconomyConfig::sphereProgressionHandling.at(SphereIndexFor(levelID))));
    gameplay.EnableCamera(true);
    // Respawn takes no pose, so the spawnpoint must be set before it.
    gameplay.SetSpawnPoint(pose);
    gameplay.Respawn();
    gameplay.Activate();
}

/// What only a picture needs.
void DressUp(const Ref<IGameplay>& gameplay, int levelID) {
    const DuravOdadidModels model = EconomyConfig::sphereProgressionSkins.at(SphereIndexFor(levelID));
    gameplay->SetVisualSphereGameController(
        SphereManager::PrepareForGame(SphereManager::CreateVisualSphere(model, false)));
    gameplay->OnSphereCollision.Add(gameplay, [gameplay](const Collision& collision, Rigidbody& body) {
        HitEffects::Play(*gameplay, collision,
                         GameCommon::CalculateSphereCollisionIntensity(collision, body));
    });
}

}  // namespace

int Circuit::SphereTier() const {
    return SphereIndexFor(id) + 1;
}

Circuit::Circuit(int levelID) {
    Load(LevelFile::PathOf(levelID), false);
}

Circuit::Circuit(const std::filesystem::path& levelFile) {
    Load(levelFile, true);
}

void Circuit::Load(const std::filesystem::path& levelFile, bool bakes) {
    Route route;
    {
        // This engine lives only in this block and is gone before Stage makes its own. The route
        // is declared outside because the survey still needs it.
        const Engine engine({.dataFolder = scratch.path});
        RegisterContent();
        if (bakes) bundleFile = LevelBaker::Bake(levelFile, scratch.path).bundleFile;
        const EditModeScope editMode;
        const AuthoredLevel authored = LevelFile::Load(levelFile);
        id = authored.id;
        environment = authored.controller->environmentID;
        route = Route::Of(authored);
        if (!bakes) {
            // The bundle's name contains the level's version, which is known only after the
            // authored level has been read.
            bundleFile = AssetBundlesHandler::GetStreamingAssetsLevelBundlesPath() /
                         ResourceHandler::GetLevelResourceName(id, authored.version);
        }
        // Removed by hand while the engine that holds the scene still runs.
        Scene::DestroyImmediate(authored.controller->GetGameObject());
    }
    Stage stage(scratch.path, bundleFile, environment);
    spawnpointCount = stage.level->GetAllSpawnpointsNum();
    course = Survey(route, *stage.level, stage.engine);
}

Plan Circuit::MakePlan(std::span<const Adjustment> adjustments) const {
    // The same top speed that PutSphereOn gives the sphere, so the plan and the run agree.
    return {course, TopSpeedFor(id), adjustments};
}

Outcome Circuit::Drive(const Plan& plan, int spawnpoint, const std::filesystem::path& shots) const {
    if (shots.empty()) return Run(plan, spawnpoint, {});
    // A viewer has to run the frame itself, as Run leaves that to it. Counting starts after the
    // countdown, and a picture is taken before frames 0, 60, 120 and so on: for level 7, frame 120
    // gives "007-002s.png".
    return Run(plan, spawnpoint, [&, frame = 0](Engine& engine) mutable {
        if (frame % framesPerSecond == 0)
            Graphics::SaveScreenshot(shots / fmt::format("{:03}-{:03}s.png", id, frame / framesPerSecond));
        ++frame;
        engine.RunFrame();
        return true;
    });
}

Outcome Circuit::Run(const Plan& plan, int spawnpoint, const Viewer& viewer) const {
    // A stage of its own for each run, so no checkpoint or sphere state is carried over from the
    // one before.
    Stage stage(scratch.path, bundleFile, environment);
    IGameplay& gameplay = *stage.gameplay;
    Referee referee(stage, course);
    GameRecorder& recorder = GameRecorder::Init();
    recorder.SetBrimoTarget(gameplay.GetBrimoTarget());
    if (viewer) DressUp(stage.gameplay, id);
    PutSphereOn(gameplay,
                spawnpoint == 0 ? stage.level->GetStartSpawnPoint()
                                : stage.level->GetSpawnPointByIndex(spawnpoint - 1),
                id);
    for (int frame = 0; frame < countdownFrames; ++frame) stage.engine.RunFrame();

    stage.level->StartLevel();
    gameplay.SetInteractable(true);
    recorder.StartRecording();
    Driver driver(plan, gameplay);
    referee.Start(driver.Place());
    const auto began = std::chrono::steady_clock::now();
    // Judging comes first, so the state at the start is judged as well, and a run that is over is
    // not steered again.
    while (referee.Judge(driver)) {
        driver.Update();
        if (!viewer) {
            stage.engine.RunFrame();
        } else if (!viewer(stage.engine)) {
            break;
        }
    }
    // Real time spent on the loop, unlike timeMs, which is time in the game.
    referee.outcome.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Copied into the outcome while the stage and its recorder are still in use.
    referee.outcome.record = *recorder.GetGameRecord();
    // A member is not moved by a plain return, so without std::move the whole record would be
    // copied.
    return std::move(referee.outcome);
}

}  // namespace Brimo::Pilot
