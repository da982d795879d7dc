/*
 * Gathers references to the map screen, the menu windows and the purchase buttons in one
 * component, so that other code can reach them from here. It does almost nothing itself: its one
 * action is to set two pictures, and opening or closing a window is left to the callers.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

// Declaring the classes keeps their headers out of this one. Code that calls a method on a window
// has to include that window's own header.
class AccountWindow;
class BuyLevelWindow;
class ConflictCheckWindow;
class ConflictDeviceChangeWindow;
class ConflictUpdateAppWindow;
class ConflictUpdateWindow;
class ConflictUserChangeWindow;
class ConsentErrorWindow;
class ConsentWindow;
class FeedbackWindow;
class HelpGameCenterWindow;
class HelpGameplayWindow;
class Image;
class LeaderboardWindow;
class LevelDetailsWindowNew;
class LevelLockedWindow;
class LoadingRaceWindow;
class MapScreen;
class NotEnoughCoinsWindow;
class NotEnoughCoinsWindowNew;
class ReviewWindow;
class SelectCurrentSphereWindow;
class SettingsWindow;
class SphereSelectWindow;
class Sprite;
class StartNextPointWindow;
class UI;
class UIButton;

/// Holds the map screen and the windows of the menus. It stays active during runs, which use some of them.
class MenuUI : public Component {
public:
    // `UI::Init` goes through this to initialise the map, so it must be set before then.
    Ref<MapScreen> mapScreen;

    Ref<SphereSelectWindow> sphereSelectWindow;
    Ref<SelectCurrentSphereWindow> selectCurrentSphereWindow;
    Ref<LeaderboardWindow> leaderboardWindow;
    Ref<LevelDetailsWindowNew> levelDetailsWindowNew;
    Ref<LoadingRaceWindow> loadingRaceWindow;
    Ref<AccountWindow> accountWindow;
    Ref<SettingsWindow> settingsWindow;
    Ref<HelpGameCenterWindow> helpGameCenterWindow;
    Ref<HelpGameplayWindow> helpGameplayWindow;
    Ref<FeedbackWindow> feedbackWindow;
    Ref<ReviewWindow> reviewWindow;
    Ref<ConsentWindow> consentWindow;
    Ref<ConsentErrorWindow> consentErrorWindow;
    Ref<ConflictCheckWindow> conflictCheckWindow;
    Ref<ConflictUpdateWindow> conflictUpdateWindow;
    Ref<ConflictUserChangeWindow> conflictUserChangeWindow;
    Ref<ConflictDeviceChangeWindow> conflictDeviceChangeWindow;
    Ref<ConflictUpdateAppWindow> conflictUpdateAppWindow;
    Ref<BuyLevelWindow> buyLevelWindow;
    Ref<NotEnoughCoinsWindow> notEnoughCoinsWindow;
    // A separate type from the window above, so the two references cannot stand in for each other.
    Ref<NotEnoughCoinsWindowNew> notEnoughCoinsWindowNew;
    // The name has an extra "l" before "Window", and callers must spell it the same way.
    Ref<LevelLockedWindow> levelLockedlWindow;
    Ref<StartNextPointWindow> startNextPointWindow;

    Ref<UIButton> buttonRemoveAds;
    Ref<UIButton> buttonRestorePurchases;
    // `InitLocalUI` writes the sprite of this image and of the next, so both must be set before it
    // is called.
    Ref<Image> removeadsImg;
    Ref<Image> restoreImg;
    // The two versions of each picture stay loaded as long as this component holds them, whichever
    // one is shown.
    std::shared_ptr<Sprite> removeadsImg_CN, removeadsImg_EN;
    std::shared_ptr<Sprite> restoreImg_CN, restoreImg_EN;

    // Inside this class the member's name hides the class `UI`, which is why the type is written
    // as `Brimo::UI` here and below.
    Ref<Brimo::UI> UI;

    /// Gives the two purchase buttons the pictures of the player's language.
    void InitLocalUI();
    Ref<Brimo::UI> GetUI() const { return UI; }
};

}  // namespace Brimo
