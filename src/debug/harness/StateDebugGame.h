#pragma once

#include <optional>
#include "foundation/shell/BaseState.h"
#include "gameplay/record/GameRecord.h"

namespace Brimo {

class Collider;
class DebugController;
class Rigidbody;
class VisualSphereView;
struct Collision;

/// Play in the harness: reacts to the sphere and to the playtest UI. A run begins with the first steering and
/// ends at a finish with every checkpoint passed.
class StateDebugGame : public BaseState {
public:
    bool runInProgress = false;
    int runDeaths = 0;
    std::optional<GameRecord> runGameRecord;

    StateDebugGame(Ref<StateMachine> stateMachine, Ref<SharedData> shared,
                   Ref<DebugController> debugController)
        : BaseState(stateMachine, shared), debugController(debugController) {}

    /// Destroys the player's visual sphere and binds `view` in its place.
    static void ReplaceSphereView(IGameplay& gameplay, VisualSphereView& view);

    void Enter() override;
    void Exit() override;
    /// Puts the sphere at the start of the current level.
    void Start();
    /// Destroys the current level and loads a bundle's, to be initialised by the caller. False when there is
    /// none.
    bool ReplaceLevel(int levelID, int levelVersion);
    /// Forgets the run and the ghosts of the level before.
    void ClearForNewLevel();
    /// From an accepted finish until the next run or level.
    bool HasFinished() const { return hasFinished; }

private:
    void SetListening(bool listens);
    void InitLevel();
    void GiveControl();

    void OnLevelLoaded();
    void OnSphereStart();
    void OnSphereDeath();
    void OnSphereRespawned();
    void OnCheckpointV2Reached(Collider& trigger);
    void OnCheckpointReached(Collider& trigger);
    void OnSpawnpointReached(Collider& trigger);
    void OnKeyReached(Collider& trigger);
    void OnCollectableReached(Collider& trigger);
    void OnSphereCollision(const Collision& collision, Rigidbody& body);
    void OnFinishReached();

    void OnLevelSelected(int levelID, int levelVersion);
    void OnSpawnpointSelected(int index);
    void OnSphereModelSelected(DuravOdadidModels model);
    void OnEnvironmentSelected(int index);
    void OnMusicChanged();
    void OnSoundChanged();

    const Ref<DebugController> debugController;
    Ref<PlayTestController> testUI;  ///< May be unset.
    bool hasFinished = false;
};

}  // namespace Brimo
