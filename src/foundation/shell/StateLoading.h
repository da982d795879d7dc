#pragma once

#include <vector>

#include "foundation/ILoadable.h"
#include "foundation/shell/BaseState.h"

namespace Brimo {

/// The first state: creates the long-lived services, one loader a frame at most, then opens the menu.
class StateLoading : public BaseState {
public:
    using LoadProgressUpdate = Callback<float>;

    /// The progress that says that loading is over.
    static constexpr float loadingOver = 2.0f;
    /// Up to 1 as the loaders start, then `loadingOver`.
    static inline Event<float> OnLoadProgressUpdate;

    using BaseState::BaseState;

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    using Loader = void (StateLoading::*)();

    void LoadGenerics();
    void LoadSocial();
    void LoadEconomy();
    void LoadBackend();
    void LoadWithConsent();
    void LoadUI();
    void LoadVisualSphere();
    void LoadGameplay();
    void LoadGameRecording();
    void LoadSounds();
    void LoadLevelsCommon();

    /// Lets the running loader finish when `resource` has loaded.
    void WaitFor(ILoadable& resource);
    /// Every loader ends with this, at once or from a callback.
    void OnResourceLoaded();
    void UpdateLoadingBar() const;
    void OnLoadingFinished();
    void Backend_OnUserConflictJustFound();

    std::vector<Loader> loaders;
    bool currentLoaded = true;
    std::size_t currentIndex = 0;
    Ref<ILoadable> currentResource;
};

}  // namespace Brimo
