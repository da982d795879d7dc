#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace Brimo {

class AnalyticsController;
class Backend;
class BackendProgressManager;
class GameRecorder;
class GameRecordPlayer;
class GameUI;
class IEconomy;
class IGameplay;
class ILevel;
class MediatorManager;
class MenuUI;
class PlayTestController;
class SocialManager;
class SoundController;
class SphereManager;
class UI;

/// The long-lived services, filled by the loading sequence and read by the states and the menu flows. It
/// owns the plain objects among them; the scene owns the components.
class SharedData : public Object {
public:
    std::shared_ptr<SocialManager> socialManager;
    Ref<Backend> backend;  ///< Unset when it could not be created, and so is `progressManager`.
    Ref<BackendProgressManager> progressManager;
    Ref<IGameplay> gameplay;
    Ref<GameRecorder> gameRecorder;
    Ref<GameRecordPlayer> gameRecordPlayer;
    Ref<SoundController> soundController;
    Ref<AnalyticsController> analyticsController;  ///< Unset without the player's consent.
    std::shared_ptr<SphereManager> sphereManager;
    std::shared_ptr<IEconomy> economy;
    Ref<PlayTestController> playtestUI;
    Ref<ILevel> level;
    Ref<Brimo::UI> UI;
    Ref<MenuUI> menuUI;
    Ref<GameUI> gameUI;
    std::shared_ptr<MediatorManager> mediatorManager;

    void SetSocialManager(std::shared_ptr<SocialManager> value) { socialManager = std::move(value); }
    void SetBackend(Ref<Backend> value) { backend = value; }
    void SetProgressManager(Ref<BackendProgressManager> value) { progressManager = value; }
    void SetGameplay(Ref<IGameplay> value) { gameplay = value; }
    void SetGameRecorder(Ref<GameRecorder> value) { gameRecorder = value; }
    void SetGameRecordPlayer(Ref<GameRecordPlayer> value) { gameRecordPlayer = value; }
    void SetSoundController(Ref<SoundController> value) { soundController = value; }
    void SetAnalyticsController(Ref<AnalyticsController> value) { analyticsController = value; }
    void SetVisualSphereViewManager(std::shared_ptr<SphereManager> value) {
        sphereManager = std::move(value);
    }
    void SetEconomy(std::shared_ptr<IEconomy> value) { economy = std::move(value); }
    void SetPlaytestUI(Ref<PlayTestController> value) { playtestUI = value; }
    void SetLevel(Ref<ILevel> value) { level = value; }
    void SetUI(Ref<Brimo::UI> value) { UI = value; }
    void SetMenuUI(Ref<MenuUI> value) { menuUI = value; }
    void SetGameUI(Ref<GameUI> value) { gameUI = value; }
    void SetMediatorManager(std::shared_ptr<MediatorManager> value) { mediatorManager = std::move(value); }
};

}  // namespace Brimo
