#pragma once

#include <span>

#include "gameplay/visual/DuravOdadidModels.h"
#include "menus/spheres/old/SphereSelectSkin.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class RawImage;
class Slider;
class UIButtonAngledIconText;

/// The previous sphere screen: one tier to upgrade, and a row of skins that slides open.
class SphereSelectWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonOk;
    Ref<RawImage> imageSphere;
    Ref<Image> imageSphereBG;
    Ref<RectTransform> rectTierDetails;
    Ref<GameObject> lockedSphereView;
    Ref<Text> labelUnlockSphereView, labelSphereTier, labelSphereName;
    /// An inner bar shows where its main bar is heading.
    Ref<Slider> sliderTopSpeed, sliderTopSpeedInner, sliderHandling, sliderHandlingInner;
    Ref<RectTransform> rectSkinContainer;
    Ref<RectTransform> skinSelector;
    Ref<Exclamation> buttonSkinsExclamation;
    std::vector<Ref<SphereSelectSkin>> skins;
    Ref<UIButton> buttonSkins;
    Ref<UIButtonAngledIconText> buttonUpgrade;
    Ref<GameObject> upgradeLockedIcon;
    Ref<Text> upgradeLockedLabel;

    void Hide(bool instant) override;
    /// `onSkins` is told whether the skins' button was asking for attention.
    void SetListeners(Callback<int> onSkinSelected, Callback<> onUpgrade, Callback<bool> onSkins);
    /// The tables go by tier - 1, and must outlive the window.
    void SetDetails(int tier, int skin, int lastUnlockedLevel, std::span<const DuravOdadidModels> models,
                    std::span<const float> topSpeeds, std::span<const float> handlings,
                    std::span<const int> unlockLevels);
    void SetTierDetails(int tier, int lastUnlockedLevel, bool animated);
    void OnSkinButton(int skinIndex);

private:
    static constexpr float skinsShowDuration = 0.25f;

    void Init() override;
    void RefreshUpgradeButton(int lastUnlockedLevel);
    void RefreshSkinLocks(bool animated);
    void SelectSkin(int skinIndex);
    void OnSkinsButton();
    void ShowSkins(bool isShown, bool instant);
    void SetSkinsShowAmount(float amount);

    Tween tweenSkins;
    bool skinsShown = false;
    float skinsShowAmount = 0.0f;
    std::span<const DuravOdadidModels> skinsProgression;
    std::span<const float> topSpeedProgression, handlingProgression;
    std::span<const int> tierUnlockLevels;
    int userTier = 1;
    int userSkin = 0;
    Callback<int> OnSkinSelected;
    Callback<> OnUpgrade;
    Callback<bool> OnSkins;
};

}  // namespace Brimo
