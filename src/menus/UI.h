#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/ILoadable.h"

namespace Brimo {

class BlackScreen;
class Camera;
class Canvas;
class CirclesAnimation;
class CoinShopWindow;
class CurrencyDisplay;
class CurrencyParticles;
class EventSystem;
class GameUI;
class Light;
class MenuUI;
class NextSpawnCoinsDisplay;
class Overlay;
class PlayerSphereDisplay;
class PlayerStatsDisplay;
class RemoveAdsWindow;
class RunTimeExceededWindow;
class UIButton;
class UIButtonAngledIcon;

/// The root of the whole interface: the menus, the HUD, and the black screen that covers a change between
/// them.
class UI : public Component, public ILoadable {
public:
    /// Set by `Init`, from the two below them.
    Ref<MenuUI> menuUI;
    Ref<GameUI> gameUI;
    Ref<MenuUI> componentMenuUI;
    Ref<GameUI> componentGameUI;

    Ref<EventSystem> eventSystem;
    Ref<Camera> mainUICamera;
    Ref<Canvas> canvasMap;
    Ref<Canvas> canvasMain;

    // The preview of the player's sphere.
    Ref<GameObject> sphereRenderContainer;
    Ref<Light> sphereRenderLight;
    Ref<GameObject> sphereRenderShadow;

    // What stands round the map.
    Ref<PlayerStatsDisplay> playerStatsDisplay;
    Ref<PlayerSphereDisplay> playerSphereDisplay;
    Ref<UIButton> buttonSettings;
    Ref<UIButton> buttonHelp;
    Ref<UIButton> recommandButton;
    Ref<GameObject> redDot;
    Ref<CurrencyDisplay> coinsDisplay;
    Ref<UIButtonAngledIcon> buttonShop;
    Ref<NextSpawnCoinsDisplay> nextSpawnCoinDisplay;
    Ref<CurrencyParticles> coinParticles;

    Ref<RunTimeExceededWindow> runTimeExceededWindow;
    Ref<CoinShopWindow> coinShopWindow;
    Ref<RemoveAdsWindow> removeAdsWindow;
    Ref<CirclesAnimation> circlesAnimation;

    Ref<BlackScreen> blackScreen;
    Ref<GameObject> loadingText;
    Ref<GameObject> loadingDots;
    Ref<GameObject> lockScreenImage;
    /// For a flow to block input with while it animates.
    Ref<Overlay> overlay;

    /// Raises `OnLoaded` a frame later.
    void Init();
    Ref<MenuUI> GetMenuUI() const { return menuUI; }
    Ref<GameUI> GetGameUI() const { return gameUI; }

    bool interactable() const { return isInteractable; }
    /// Switches all input to the interface.
    void SetInteractable(bool state);
    /// The same, without `interactable` knowing.
    void EnableEventSystem(bool state);
    /// Shows that a purchase or a request is pending, and blocks input meanwhile.
    void SetScreenLocked(bool state);

    /// Input is off from the start of the one until the end of the other.
    void ShowTransitionScreen(float fadeTime, Callback<> onComplete, bool showLoading);
    void HideTransitionScreen(float fadeTime, Callback<> onComplete);
    void SetFadedTransitionScreen();

private:
    Routine RaiseLoadedNextFrame();

    bool isInteractable = true;
};

}  // namespace Brimo
