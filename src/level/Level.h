#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/CustomComponent.h"
#include "foundation/resources/AssetBundlesHandler.h"
#include "level/ILevel.h"

namespace Brimo {

class Checkpoint;
class CheckpointV2;
class Collectable;
class CollectableContainer;
class CollectableKey;
class FinishPlatform;
class Spawnpoint;

/// The root of a prepared level. It keeps the points of the course, and tells every other object of the
/// level what the run is doing through static events, to which they subscribe themselves.
class Level : public CustomComponent, public ILevel, public IUnloadableLevel {
public:
    using PauseEventHandler = Callback<bool>;
    using EnvironmentChangedEventHandler = Callback<int>;

    static inline Event<> OnLevelInit;
    static inline Event<> OnLevelReset;
    static inline Event<> OnLevelStart;
    static inline Event<bool> OnLevelPause;  ///< False to resume.
    static inline Event<> OnLevelDestroy;
    static inline Event<int> OnEnvironmentChanged;

    // Filled when the level is prepared, and stored with it.
    int id = -1;
    Ref<Light> mainLight;
    bool hasSpawnPointStart = false;
    OrientedPoint spawnPointStart;
    bool hasSpawnPointDebug = false;
    OrientedPoint spawnPointDebug;
    Ref<FinishPlatform> finishPlatform;
    std::vector<Ref<Checkpoint>> checkpoints;
    std::vector<Ref<CheckpointV2>> checkpointsV2;
    std::vector<Ref<Spawnpoint>> spawnpoints;
    std::vector<Ref<CollectableKey>> collectableKeys;
    std::vector<Ref<CollectableContainer>> collectableContainers;

    void SetActiveCollectableKey(int difficulty, int levelID) override;
    void SetActiveCollectableGroup(CollectableGroups group, CollectableTypes type) override;
    void SetEnvironment(int environment) override { environmentID = environment; }
    void Init() override;
    void ResetLevel() override;
    void StartLevel() override;
    void Pause(bool state) override;
    void Destroy() override;
    OrientedPoint GetStartSpawnPoint() const override;
    OrientedPoint GetSpawnPointByIndex(int index) const override;
    OrientedPoint GetFinishPoint() const override;
    OrientedPoint GetSpawnpoint(const Collider& trigger) const override;
    int GetSpawnpointNumber(const Collider& trigger) const override;
    void SetSpawnpointActivated(const Collider& trigger, bool state) override;
    void SetCheckpointActivated(const Collider& trigger, bool state) override;
    int GetCheckpointNumber(const Collider& trigger) const override;
    std::vector<bool> GetCheckpointsState() const override;
    bool IsCheckpointV2Spawnpoint(const Collider& trigger) const override;
    OrientedPoint GetCheckpointV2Spawnpoint(const Collider& trigger) const override;
    int GetCheckpointV2Number(const Collider& trigger) const override;
    void SetCheckpointV2Activated(const Collider& trigger, bool state) override;
    Ref<Light> GetMainLight() const override { return mainLight; }
    std::map<CollectableTypes, int> GetCollectablesCount() const override;
    int CollectKey(const Collider& trigger) override;
    CollectableTypes CollectCollectable(const Collider& trigger) override;
    int GetId() const override { return id; }
    bool AllCheckpointsActivated() const override;
    void SetAllCheckpointsActivated() override;
    int GetAllSpawnpointsNum() const override { return static_cast<int>(spawnpoints.size()); }

    int Unload() override;

    int EnvironmentID() const { return environmentID; }
    /// Told by `EnvironmentSetter` once a preset is in force.
    void ApplyEnvironment(int environment);

    /// Empties the registries, ready for the items to fill.
    void PrepareForGame();
    /// Empty when the n keys have the difficulties 0..n-1; otherwise those that are missing or repeated.
    std::string VerifyKeys() const;

    OrientedPoint GetSpawnpointByIndex_Debug(int index) const { return GetSpawnPointByIndex(index); }
    /// 0 is the start; any other number n the spawnpoint numbered n.
    OrientedPoint GetSpawnpointByNumber_Debug(int number) const {
        return number == 0 ? GetStartSpawnPoint() : GetSpawnpointByIndex_Debug(number - 1);
    }
    int GetNumberOfSpawnPoints_Debug() const { return GetAllSpawnpointsNum(); }

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnStart() override { started = true; }

    Routine InitRoutine();
    void SetUpEnvironment();
    void SetUpKeys();
    void SetUpCollectables();
    void UpdateFinishPlatform();

    int environmentID = 0;
    bool started = false;
    std::map<int, int> activeCollectableKeys;  ///< The level id for each difficulty in use.
    std::map<CollectableGroups, CollectableTypes> activeCollectableGroups;
    std::map<const Collider*, Ref<CollectableKey>> currentCollectableKeys;
    std::map<const Collider*, Ref<Collectable>> currentCollectables;
};

}  // namespace Brimo
