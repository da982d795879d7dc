#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/ILoadable.h"
#include "geometry/CollectableGroups.h"
#include "geometry/OrientedPoint.h"

namespace Brimo {

class Collider;
class Light;
class SoundEmitter;

struct ILevelDelegates {
    using SoundEmitterCreated = Callback<SoundEmitter&>;
};

/// Everything that a run asks of a loaded level. Points of the course are named by their trigger colliders.
class ILevel : public ILoadable {
public:
    /// Raised for each sound emitter that initialises while the level exists.
    Event<SoundEmitter&> OnSoundEmitterCreated;

    /// These three take effect at the next `Init`.
    virtual void SetActiveCollectableKey(int difficulty, int levelID) = 0;
    virtual void SetActiveCollectableGroup(CollectableGroups group, CollectableTypes type) = 0;
    virtual void SetEnvironment(int environmentID) = 0;

    /// Sets the level up over three frames, then raises `OnLoaded`.
    virtual void Init() = 0;
    virtual void ResetLevel() = 0;
    virtual void StartLevel() = 0;
    virtual void Pause(bool state) = 0;
    /// The level's objects go at the frame's end.
    virtual void Destroy() = 0;

    virtual OrientedPoint GetStartSpawnPoint() const = 0;
    /// The spawnpoint numbered n has the index n - 1.
    virtual OrientedPoint GetSpawnPointByIndex(int index) const = 0;
    virtual OrientedPoint GetFinishPoint() const = 0;

    virtual OrientedPoint GetSpawnpoint(const Collider& trigger) const = 0;
    /// -1 when the collider is no spawnpoint's.
    virtual int GetSpawnpointNumber(const Collider& trigger) const = 0;
    /// Activating one deactivates all the others.
    virtual void SetSpawnpointActivated(const Collider& trigger, bool state) = 0;

    virtual void SetCheckpointActivated(const Collider& trigger, bool state) = 0;
    virtual int GetCheckpointNumber(const Collider& trigger) const = 0;
    /// One flag for each checkpoint that has a light on the finish; gates have none.
    virtual std::vector<bool> GetCheckpointsState() const = 0;

    virtual bool IsCheckpointV2Spawnpoint(const Collider& trigger) const = 0;
    virtual OrientedPoint GetCheckpointV2Spawnpoint(const Collider& trigger) const = 0;
    virtual int GetCheckpointV2Number(const Collider& trigger) const = 0;
    virtual void SetCheckpointV2Activated(const Collider& trigger, bool state) = 0;

    virtual Ref<Light> GetMainLight() const = 0;

    /// Collected ones included. A type of which there are none has no entry.
    virtual std::map<CollectableTypes, int> GetCollectablesCount() const = 0;
    /// Gives the id of the level that the key stands for.
    virtual int CollectKey(const Collider& trigger) = 0;
    virtual CollectableTypes CollectCollectable(const Collider& trigger) = 0;

    virtual int GetId() const = 0;
    /// Of both kinds; true for a level without any.
    virtual bool AllCheckpointsActivated() const = 0;
    virtual void SetAllCheckpointsActivated() = 0;
    virtual int GetAllSpawnpointsNum() const = 0;
};

}  // namespace Brimo
