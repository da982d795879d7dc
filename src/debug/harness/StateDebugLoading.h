#pragma once

#include <array>
#include "foundation/ILoadable.h"
#include "foundation/shell/BaseState.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

class VisualSphereView;

/// Makes the harness's services, one a frame at most, then starts play.
class StateDebugLoading : public BaseState {
public:
    StateDebugLoading(Ref<StateMachine> stateMachine, Ref<SharedData> shared, DuravOdadidModels debugModel,
                      Ref<VisualSphereView> customSphereView)
        : BaseState(stateMachine, shared), debugModel(debugModel), customSphereView(customSphereView) {}

    void Enter() override;
    void Update() override;

private:
    using Loader = void (StateDebugLoading::*)();

    void LoadGenerics();
    void LoadVisualSphere();
    void LoadGameplay();
    void LoadSounds();
    void LoadUI();
    void LoadManagers();
    void LoadDebugRespawner();
    void LoadGameRecording();
    void LoadBackend();
    void LoadLevelsCommon();

    void OnResourceLoaded();
    void FinishLoading();

    const DuravOdadidModels debugModel;
    const Ref<VisualSphereView> customSphereView;
    std::array<Loader, 10> loaders{};
    bool currentLoaded = true;
    std::size_t currentIndex = 0;
    /// Set by a loader that is not done when it returns.
    Ref<ILoadable> currentResource;
};

}  // namespace Brimo
