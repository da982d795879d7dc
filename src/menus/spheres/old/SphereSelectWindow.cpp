/*
 * Runs the screen for one sphere: its tier with two stat bars, the upgrade button, and a folding
 * row of skins. SetDetails stores the tables and draws everything without animation;
 * SetTierDetails then redraws for a new tier and, if animated, opens the row and plays the
 * unlocks. Both rely on userTier, which decides the next upgrade's level and which skins are open.
 * SetListeners comes before SetDetails, because selecting the first skin already reports through
 * OnSkinSelected.
 */
#include "menus/spheres/old/SphereSelectWindow.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/text/I18NStaticString.h"
#include "gameplay/visual/DuravOdadidDetails.h"
#include "menus/spheres/SphereLook.h"
#include "ui/items/UIButtonAngledIconText.h"

namespace Brimo {
namespace {

void SetBar(Slider& bar, Slider& inner, float factor, bool animated) {
    const float value = SphereLook::BarValue(factor);
    // An earlier tween would go on writing the bar and overwrite the value set here.
    Tween::KillAllOf(bar);
    inner.GetGameObject().SetActive(animated);
    inner.SetValue(value);
    if (!animated) return bar.SetValue(value);
    // Starts from the value now on display, so a second upgrade during the half second continues
    // from there without a jump.
    Tween::FromTo(bar, TweenClock::Unscaled, bar.GetValue(), value, 0.5f, [&bar](float now) {
        bar.SetValue(now);
    }).OnComplete([object = Ref<GameObject>(inner.GetGameObject())] { object->SetActive(false); });
}

}  // namespace

void SphereSelectWindow::Init() {
    UIWindowScreen::Init();
    buttonOk->AddListener({this, &UIWindow::CloseWindow});
    buttonSkins->AddListener({this, &SphereSelectWindow::OnSkinsButton});
    // The lambda looks up OnUpgrade at each press, so SetListeners may replace it after Init.
    buttonUpgrade->AddListener({this, [this] { OnUpgrade(); }});
}

void SphereSelectWindow::Hide(bool instant) {
    tweenSkins.Kill();
    UIWindowScreen::Hide(instant);
}

void SphereSelectWindow::SetListeners(Callback<int> onSkinSelected, Callback<> onUpgrade,
                                      Callback<bool> onSkins) {
    OnSkinSelected = std::move(onSkinSelected);
    OnUpgrade = std::move(onUpgrade);
    OnSkins = std::move(onSkins);
}

void SphereSelectWindow::SetDetails(int tier, int skin, int lastUnlockedLevel,
                                    std::span<const DuravOdadidModels> models,
                                    std::span<const float> topSpeeds, std::span<const float> handlings,
                                    std::span<const int> unlockLevels) {
    userSkin = skin;
    skinsProgression = models;
    topSpeedProgression = topSpeeds;
    handlingProgression = handlings;
    tierUnlockLevels = unlockLevels;
    buttonSkinsExclamation->Hide(true);
    ShowSkins(false, true);
    // Sets userTier, which SelectSkin needs below to tell whether the skin is locked.
    SetTierDetails(tier, lastUnlockedLevel, false);
    SelectSkin(userSkin);
}

void SphereSelectWindow::SetTierDetails(int tier, int lastUnlockedLevel, bool animated) {
    userTier = tier;
    labelSphereTier->text = Strings::Fill(I18NStaticString::NJi(), {std::to_string(tier)});
    if (animated) UIPublicEvents::FireUIUpgradeSphere();
    SetBar(*sliderTopSpeed, *sliderTopSpeedInner, topSpeedProgression[tier - 1], animated);
    SetBar(*sliderHandling, *sliderHandlingInner, handlingProgression[tier - 1], animated);
    RefreshUpgradeButton(lastUnlockedLevel);
    RefreshSkinLocks(animated);
}

void SphereSelectWindow::RefreshUpgradeButton(int lastUnlockedLevel) {
    // The table goes by tier - 1, so index userTier holds the next tier's level: at tier 2, index
    // 2 is tier 3. At the last tier the index equals the size, and this check keeps the reads
    // below in range.
    const bool hasNextTier = userTier < std::ssize(tierUnlockLevels);
    const bool canUpgrade = hasNextTier && tierUnlockLevels[userTier] <= lastUnlockedLevel;
    buttonUpgrade->style = canUpgrade ? UIButtonAngled::Style::Default : UIButtonAngled::Style::Disabled;
    buttonUpgrade->Refresh();
    buttonUpgrade->SetInteractable(canUpgrade);
    canUpgrade ? buttonUpgrade->StartHightlight() : buttonUpgrade->StopHightlight();

    // At the last tier the button is disabled too, but there is no level to wait for, so the lock
    // and its label stay hidden.
    const bool isWaiting = hasNextTier && !canUpgrade;
    upgradeLockedIcon->SetActive(isWaiting);
    upgradeLockedLabel->GetGameObject().SetActive(isWaiting);
    if (isWaiting)
        upgradeLockedLabel->text = fmt::format("Available at Level {0}", tierUnlockLevels[userTier]);
}

void SphereSelectWindow::RefreshSkinLocks(bool animated) {
    // Worked out before ShowSkins changes skinsShown. A closed row needs 0.25 seconds to open, so
    // its unlocks start after 0.75 seconds instead of 0.5.
    const float delay = 0.5f + (skinsShown ? 0.0f : skinsShowDuration);
    if (animated && !skinsShown) ShowSkins(true, false);
    for (int i = 0; i < std::ssize(skins); ++i) {
        // Skin i needs tier i + 1: at tier 3, skins 0 to 2 are open and skin 3 is locked.
        const bool isLocked = i >= userTier;
        animated && !isLocked && skins[i]->IsLocked() ? skins[i]->ShowUnlockAnimation(delay)
                                                      : skins[i]->SetLocked(isLocked);
    }
}

void SphereSelectWindow::OnSkinButton(int skinIndex) {
    UIPublicEvents::FireOnUIButtonClicked();
    // A locked skin can be looked at but does not become the user's choice; OnSkinsButton goes
    // back to userSkin.
    if (skinIndex < userTier) userSkin = skinIndex;
    SelectSkin(skinIndex);
}

void SphereSelectWindow::SelectSkin(int skinIndex) {
    const bool isLocked = skinIndex >= userTier;
    skinSelector->SetAnchoredX(skins.at(skinIndex)->rectTransform().GetAnchoredPosition().x);
    labelSphereName->text = DuravOdadidDetails::GetName(skinsProgression[skinIndex]);
    lockedSphereView->SetActive(isLocked);
    labelUnlockSphereView->text = fmt::format(
        "<font=\"BITSUMIS SDF\"><size=150%><b>Tier {0}</b></size></font>\nrequired", skinIndex + 1);
    imageSphere->color = isLocked ? Color::Hex(0xb2b2b2, 0xb2 / 255.0f) : Colors::white;
    // Told of locked skins as well, so the listener must not take the index as proof that the skin
    // is owned.
    OnSkinSelected(skinIndex);
}

void SphereSelectWindow::OnSkinsButton() {
    // Read before the mark is hidden, or the listener would be told false each time.
    OnSkins(buttonSkinsExclamation->isVisible);
    buttonSkinsExclamation->Hide(true);
    SelectSkin(userSkin);
    ShowSkins(!skinsShown, false);
}

void SphereSelectWindow::ShowSkins(bool isShown, bool instant) {
    skinsShown = isShown;
    tweenSkins.Kill();
    buttonSkins->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, isShown ? -90.0f : 90.0f});
    // During a slide the button is off, and the tween's end turns it on again. An instant change
    // has no tween, so the button is on at once.
    buttonSkins->SetInteractable(instant);
    const float goal = isShown ? 1.0f : 0.0f;
    if (instant) return SetSkinsShowAmount(goal);
    // The time shrinks with the distance left: from 0.4 to 1.0 it takes 0.6 * 0.25 = 0.15 seconds,
    // which keeps the speed even.
    tweenSkins = Tween::FromTo(this, TweenClock::Unscaled, skinsShowAmount, goal,
                               std::abs(goal - skinsShowAmount) * skinsShowDuration,
                               [this](float amount) { SetSkinsShowAmount(amount); })
                     .OnComplete([this] { buttonSkins->SetInteractable(true); });
}

void SphereSelectWindow::SetSkinsShowAmount(float amount) {
    // Remembered at each step, so that a slide cut short can turn back from where it stands.
    skinsShowAmount = amount;
    for (RectTransform* picture : {&imageSphere->GetRectTransform(), &imageSphereBG->GetRectTransform()}) {
        picture->SetAnchoredPosition({-250.0f, Math::Lerp(50.0f, 120.0f, amount)});
        picture->SetLocalScale(Vec3(Math::Lerp(1.0f, 0.7f, amount)));
    }
    buttonSkins->rectTransform().SetAnchoredPosition({-250.0f, Math::Lerp(-240.0f, -45.0f, amount)});
    rectTierDetails->SetAnchoredPosition({250.0f, Math::Lerp(100.0f, 130.0f, amount)});
    rectSkinContainer->SetLocalScale({1.0f, amount, 1.0f});
    for (const Ref<SphereSelectSkin>& skin : skins)
        skin->GetTransform().SetLocalScale({amount * amount, amount, 1.0f});
    labelSphereName->color.a = 1.0f - amount;
}

}  // namespace Brimo
