/*
 * Runs a loaded level. Init starts a routine that applies the environment, reduces the keys and
 * collectables to those chosen beforehand, and raises OnLevelInit and OnLoaded on separate frames.
 * During the run, callers pass trigger colliders, which are matched by address to points and
 * pick-ups. A checkpoint change or a reset ends in UpdateFinishPlatform, which works out the state
 * of the finish afresh from the flags of the points. Choices of keys, groups and environment must
 * therefore be made before Init.
 */
#include "level/Level.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/Collectable.h"
#include "gameplay/objects/CollectableContainer.h"
#include "gameplay/objects/CollectableKey.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/SoundEmitter.h"
#include "gameplay/objects/Spawnpoint.h"
#include "level/EnvironmentSetter.h"

namespace Brimo {
namespace {

// Used when the level has neither a debug nor a start spawnpoint.
constexpr Vec3 fallbackSpawnPosition{0.0f, 0.7f, 0.0f};

// Compares addresses, so a point answers only to the very collider it refers to, not to another
// one on the same object.
template <class Point>
bool HasTrigger(const Ref<Point>& point, const Collider& trigger) {
    return point->triggerCollider.Get() == &trigger;
}

// The first match wins, and an unset reference means none. This overload logs nothing, for callers
// to whom a miss is an ordinary answer.
template <class Point>
Ref<Point> FindByTrigger(const std::vector<Ref<Point>>& points, const Collider& trigger) {
    const auto found = std::ranges::find_if(points, [&](const auto& p) { return HasTrigger(p, trigger); });
    return found == points.end() ? Ref<Point>() : *found;
}

/// Logs `complaint` with the collider's name when no point has it.
template <class Point>
Ref<Point> FindByTrigger(const std::vector<Ref<Point>>& points, const Collider& trigger,
                         std::string_view complaint) {
    const Ref<Point> point = FindByTrigger(points, trigger);
    if (!point) Log::Error("{}{}", complaint, trigger.GetName());
    return point;
}

// Sets each point that has the trigger; when none has it, nothing happens and nothing is logged.
template <class Point>
void SetActivatedByTrigger(const std::vector<Ref<Point>>& points, const Collider& trigger, bool state) {
    for (const Ref<Point>& point : points) {
        if (HasTrigger(point, trigger)) point->SetActivated(state);
    }
}

/// Collects what is mapped to the trigger; unset, with `complaint` logged, when nothing is.
template <class PickUp>
Ref<PickUp> CollectByTrigger(const std::map<const Collider*, Ref<PickUp>>& pickUps, const Collider& trigger,
                             std::string_view complaint) {
    const auto found = pickUps.find(&trigger);
    // An entry whose pick-up is no longer set counts as a miss, just like an unknown trigger.
    if (found == pickUps.end() || !found->second) {
        Log::Error("{}{}", complaint, trigger.GetName());
        return {};
    }
    // The entry stays in the map after collecting, which is why GetCollectablesCount still
    // includes collected ones.
    found->second->Collect();
    return found->second;
}

}  // namespace

// Passes the static event of the emitters on through this level's own event, so that listeners
// need to know only the ILevel.
void Level::OnWake() {
    SoundEmitter::SoundEmitterCreated.Add(
        this, [this](SoundEmitter& emitter) { OnSoundEmitterCreated.Raise(emitter); });
}

// A later call for the same difficulty replaces the level id. A difficulty that is never named
// loses its key in SetUpKeys.
void Level::SetActiveCollectableKey(int difficulty, int levelID) {
    activeCollectableKeys[difficulty] = levelID;
}

void Level::SetActiveCollectableGroup(CollectableGroups group, CollectableTypes type) {
    activeCollectableGroups[group] = type;
}

void Level::Init() {
    StartRoutine(InitRoutine());
}

// Waits until OnStart has run, so Init may be called on a level that has not started yet. Once
// started, setup is done in frame 1, OnLevelInit follows in frame 2 and OnLoaded in frame 3.
Routine Level::InitRoutine() {
    while (!started) co_await Wait::NextFrame();
    SetUpEnvironment();
    SetUpKeys();
    SetUpCollectables();
    // Scene::Destroy takes effect at the frame's end, so after this wait the unused keys and
    // containers are gone before OnLevelInit is raised.
    co_await Wait::NextFrame();
    OnLevelInit.Raise();
    co_await Wait::NextFrame();
    Graphics::PrepareScene();
    OnLoaded.Raise();
}

// The setter calls back into ApplyEnvironment, which raises OnEnvironmentChanged. If the preset is
// missing, that call does not come and the event stays silent.
void Level::SetUpEnvironment() {
    EnvironmentSetter& setter = GetOrAddComponent_<EnvironmentSetter>(GetGameObject());
    setter.level = this;
    setter.environmentID = environmentID;
    setter.SetUpEnvironment();
}

// Keeps only keys whose difficulty was made active. With the choices 0 -> 12 and 2 -> 15, the key
// of difficulty 1 is destroyed, while that of difficulty 2 gets the level id 15 and can be
// collected through its trigger.
void Level::SetUpKeys() {
    for (const Ref<CollectableKey>& key : collectableKeys) {
        if (!key) continue;
        const auto active = activeCollectableKeys.find(key->difficulty);
        if (active == activeCollectableKeys.end()) {
            Scene::Destroy(key->GetGameObject());
            continue;
        }
        key->levelID = active->second;
        currentCollectableKeys[key->triggerCollider.Get()] = key;
    }
}

void Level::SetUpCollectables() {
    for (const Ref<CollectableContainer>& container : collectableContainers) {
        if (!container) continue;
        const auto active = activeCollectableGroups.find(container->collectableGroup);
        if (active == activeCollectableGroups.end()) {
            Scene::Destroy(container->GetGameObject());
            continue;
        }
        container->LoadCollectable(active->second);
        // The container's collectable is read only after LoadCollectable. If there is none, the
        // container stays but nothing is registered for collecting.
        if (const Ref<Collectable> collectable = container->collectable) {
            currentCollectables[collectable->trigger.Get()] = collectable;
            collectable->SetAppearanceForGroup(container->collectableGroup);
        }
    }
}

void Level::ApplyEnvironment(int environment) {
    environmentID = environment;
    OnEnvironmentChanged.Raise(environment);
}

// The event comes first, so the finish platform is worked out from the flags that the listeners
// leave on the checkpoints.
void Level::ResetLevel() {
    OnLevelReset.Raise();
    UpdateFinishPlatform();
}

void Level::StartLevel() {
    OnLevelStart.Raise();
}

void Level::Pause(bool state) {
    OnLevelPause.Raise(state);
}

// Listeners are told while the objects still exist.
void Level::Destroy() {
    OnLevelDestroy.Raise();
    Scene::Destroy(GetGameObject());
}

// The id can be read after Destroy because the object lives until the frame's end.
int Level::Unload() {
    Destroy();
    return id;
}

OrientedPoint Level::GetStartSpawnPoint() const {
    if (hasSpawnPointDebug) return spawnPointDebug;
    return hasSpawnPointStart ? spawnPointStart : OrientedPoint{fallbackSpawnPosition, Quat()};
}

// Relies on the spawnpoints being stored in the order of their numbers, which
// LevelController::NumberPoints arranges through the scene order. Index 0 gives spawnpoint 1; an
// index out of range is logged and gives zero.
OrientedPoint Level::GetSpawnPointByIndex(int index) const {
    if (index >= 0 && index < GetAllSpawnpointsNum()) return spawnpoints[index]->spawnPoint;
    Log::Error("GetSpawnPointByIndex() -> No spawnpoint has the index {}", index);
    return OrientedPoint::Zero();
}

OrientedPoint Level::GetFinishPoint() const {
    return finishPlatform ? finishPlatform->GetFinishPoint() : OrientedPoint::Zero();
}

OrientedPoint Level::GetSpawnpoint(const Collider& trigger) const {
    const auto point =
        FindByTrigger(spawnpoints, trigger, "GetSpawnpoint() -> No spawnpoint found for collider: ");
    return point ? point->spawnPoint : OrientedPoint::Zero();
}

int Level::GetSpawnpointNumber(const Collider& trigger) const {
    const auto point = FindByTrigger(spawnpoints, trigger);
    return point ? point->spawnpointNumber : -1;
}

// With three spawnpoints, activating the second switches 1 and 3 off in the same pass.
// Deactivating touches only the matching one. Activating with an unknown trigger leaves none
// active.
void Level::SetSpawnpointActivated(const Collider& trigger, bool state) {
    for (const Ref<Spawnpoint>& point : spawnpoints) {
        if (HasTrigger(point, trigger)) {
            point->SetActivated(state);
        } else if (state) {
            point->SetActivated(false);
        }
    }
}

void Level::SetCheckpointActivated(const Collider& trigger, bool state) {
    SetActivatedByTrigger(checkpoints, trigger, state);
    UpdateFinishPlatform();
}

int Level::GetCheckpointNumber(const Collider& trigger) const {
    const auto point =
        FindByTrigger(checkpoints, trigger, "GetCheckpointNumber() -> No checkpoint found for collider: ");
    return point ? point->checkpointNumber : -1;
}

// The flags follow the order of the checkpoints list. Gates are left out here, although
// AllCheckpointsActivated counts them.
std::vector<bool> Level::GetCheckpointsState() const {
    std::vector<bool> states;
    for (const Ref<Checkpoint>& point : checkpoints) states.push_back(point->isActivated);
    return states;
}

bool Level::IsCheckpointV2Spawnpoint(const Collider& trigger) const {
    const auto gate = FindByTrigger(checkpointsV2, trigger);
    return gate && gate->isSpawnpoint;
}

OrientedPoint Level::GetCheckpointV2Spawnpoint(const Collider& trigger) const {
    const auto gate = FindByTrigger(checkpointsV2, trigger,
                                    "GetCheckpointV2Spawnpoint() -> No checkpoint found for collider: ");
    return gate ? gate->spawnpoint : OrientedPoint::Zero();
}

int Level::GetCheckpointV2Number(const Collider& trigger) const {
    const auto gate = FindByTrigger(checkpointsV2, trigger,
                                    "GetCheckpointV2Number() -> No checkpoint found for collider: ");
    return gate ? gate->checkpointNumber : -1;
}

void Level::SetCheckpointV2Activated(const Collider& trigger, bool state) {
    SetActivatedByTrigger(checkpointsV2, trigger, state);
    UpdateFinishPlatform();
}

bool Level::AllCheckpointsActivated() const {
    const auto isActivated = [](const auto& point) { return point->isActivated; };
    return std::ranges::all_of(checkpoints, isActivated) && std::ranges::all_of(checkpointsV2, isActivated);
}

// Sets the points directly, so that the finish platform is updated once at the end and not after
// each point.
void Level::SetAllCheckpointsActivated() {
    for (const Ref<Checkpoint>& point : checkpoints) point->SetActivated(true);
    for (const Ref<CheckpointV2>& gate : checkpointsV2) gate->SetActivated(true);
    UpdateFinishPlatform();
}

// Locks show the checkpoints alone, but activation needs the gates too: with both checkpoints on
// and one gate off, the flags are true, true and the platform is still inactive.
void Level::UpdateFinishPlatform() {
    if (!finishPlatform) return;
    finishPlatform->SetLocks(GetCheckpointsState());
    finishPlatform->SetActivated(AllCheckpointsActivated());
}

std::map<CollectableTypes, int> Level::GetCollectablesCount() const {
    std::map<CollectableTypes, int> counts;
    for (const auto& [trigger, collectable] : currentCollectables) {
        // The index operator starts a new type at 0, so only types that are really met get an
        // entry.
        if (collectable) ++counts[collectable->type];
    }
    return counts;
}

// A miss gives -1, and so does a key whose level id was set to -1, as
// LevelController::SetActiveKeysToLevel does.
int Level::CollectKey(const Collider& trigger) {
    const auto key =
        CollectByTrigger(currentCollectableKeys, trigger, "CollectKey() -> No key found for collider: ");
    return key ? key->levelID : -1;
}

CollectableTypes Level::CollectCollectable(const Collider& trigger) {
    const auto collectable = CollectByTrigger(currentCollectables, trigger,
                                              "CollectCollectable() -> No collectable found for collider: ");
    return collectable ? collectable->type : CollectableTypes::dummy;
}

// Must run before the items register themselves; otherwise preparing the same level twice would
// list each point twice.
void Level::PrepareForGame() {
    spawnPointStart = spawnPointDebug = OrientedPoint::Zero();
    checkpoints.clear();
    checkpointsV2.clear();
    spawnpoints.clear();
    collectableKeys.clear();
    collectableContainers.clear();
}

// Counts the keys for each difficulty below the length of the list. Three keys with the
// difficulties 0, 2, 2 give " Missing keys: 1 Duplicate keys: 2". A difficulty beyond the range is
// not named itself but shows as a gap: 0 and 5 report 1 as missing. An unset key adds to the
// length and matches nothing.
std::string Level::VerifyKeys() const {
    std::vector<int> missing;
    std::vector<int> repeated;
    for (int difficulty = 0; difficulty < std::ssize(collectableKeys); ++difficulty) {
        const auto count = std::ranges::count_if(
            collectableKeys, [&](const auto& key) { return key && key->difficulty == difficulty; });
        if (count != 1) (count == 0 ? missing : repeated).push_back(difficulty);
    }
    std::string report;
    if (!missing.empty()) report += fmt::format(" Missing keys: {}", fmt::join(missing, ", "));
    if (!repeated.empty()) report += fmt::format(" Duplicate keys: {}", fmt::join(repeated, ", "));
    return report;
}

// Names what is stored with the level. The active choices and the trigger maps are left out, so
// they have to be set again on a loaded level.
void Level::DescribeFields(Fields& fields) {
    fields("id", id);
    fields("mainLight", mainLight);
    fields("hasSpawnPointStart", hasSpawnPointStart);
    fields("spawnPointStart", spawnPointStart);
    fields("hasSpawnPointDebug", hasSpawnPointDebug);
    fields("spawnPointDebug", spawnPointDebug);
    fields("finishPlatform", finishPlatform);
    fields("checkpoints", checkpoints);
    fields("checkpointsV2", checkpointsV2);
    fields("spawnpoints", spawnpoints);
    fields("collectableKeys", collectableKeys);
    fields("collectableContainers", collectableContainers);
}

}  // namespace Brimo
