/*
 * Fills the page of one level and turns its buttons into callbacks to whoever opened it.
 * SetDetails keeps a copy of the level's data, which the button handlers later read for the
 * level's id, then redraws time, stars, rewards and the item switch. The switch has two halves
 * that must agree: the pictures on this page, and the static flag canGo2NextFirstFlag, which
 * outlives the page. SetDetails turns both off again, so a choice does not carry over from one
 * opening to the next.
 */
#include "menus/details/LevelDetailsWindowNew.h"

#include "economy/EconomyConfig.h"
#include "economy/save/UserLevelData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "foundation/GameCommon.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/storage/UserPrefs.h"
#include "menus/Funnel.h"
#include "menus/leaderboard/LeaderboardPercent.h"
#include "services/KelvorUtils.h"
#include "services/ads/KelvorAdManager.h"
#include "ui/currency/UICoins.h"
#include "ui/items/UIButton.h"
#include "ui/stars/StarsDisplay.h"

namespace Brimo {
namespace {

constexpr int thousandsSize = 80;
/// How far the leaderboard's button steps aside for the player's percent.
constexpr float percentRoom = 73.0f;

void ShowReward(UICoins& display, int coins) {
    display.SetValue("+" + std::to_string(coins), false);
    display.Refresh();
}

}  // namespace

void LevelDetailsWindowNew::Init() {
    UIWindowScreen::Init();
    nextButton->AddListener({this, &LevelDetailsWindowNew::OnButtonNext});
    leaderboardButton->AddListener({this, &LevelDetailsWindowNew::OnButtonLeaderboard});
    useItemBtn->AddListener({this, &LevelDetailsWindowNew::OnButtonUserItem});

    // The pictures are picked once here, so a later change of IsCN's answer would not reach a
    // window that is already set up.
    const bool isChinese = KelvorUtils::IsCN();
    selectImgVideo->sprite = isChinese ? selectImgVideo_CN : selectImgVideo_EN;
    unSelectImgVideo->sprite = isChinese ? unSelectImgVideo_CN : unSelectImgVideo_EN;
    tipsImg->sprite = isChinese ? tipsImg_CN : tipsImg_EN;
}

void LevelDetailsWindowNew::SetListeners(Callback<int> onNext, Callback<int> onLeaderboard,
                                         Callback<> onUpdateNextSpawnCoinNum, Callback<> onButtonUseItem) {
    OnNext = std::move(onNext);
    OnLeaderboard = std::move(onLeaderboard);
    OnUpdateNextSpawnCoinNum = std::move(onUpdateNextSpawnCoinNum);
    mOnButtonUseItem = std::move(onButtonUseItem);

    // The hint's check stands behind hasPlayed on purpose: && does not ask it while the item area
    // is hidden, so the hint's single showing is not used up where nobody can see it.
    const bool hasPlayed = UserPrefs::GetInt("first_show_help") != 0;
    UseItemObj->SetActive(hasPlayed);
    ItemTips->SetActive(hasPlayed && KelvorUtils::IfFirstCheckPlayerPrefs("firstShowTips"));
}

void LevelDetailsWindowNew::SetDetails(const LevelDetails& details) {
    levelDetails = details;
    SetWindowTitle(details.settings.levelName);
    // A level without user data counts as a best time of 0, and below 0 means "no time yet": the
    // percent is then hidden and the leaderboard's button stays in the middle.
    const int best = details.userData ? details.userData->GetBestTime() : 0;
    timePlayerField->text = GameCommon::FormatGameTime(best, true, thousandsSize);

    const int stars = details.settings.GetStarsCountForTime(best);
    // Just one of the two star rows is visible. The big one stands alone while stars are missing;
    // the small one leaves room for the mission with its reward for a record.
    const bool hasAllStars = stars == EconomyConfig::starsCount;
    starsDisplayBig->SetActive(!hasAllStars);
    starsDisplaySmall->SetActive(hasAllStars);
    missionDisplay->SetActive(hasAllStars);
    (hasAllStars ? starsDisplaySmall : starsDisplayBig)->SetNumberOfStars(stars);
    ShowReward(*coinMissionDisplay, details.rewards.record);
    ShowStarTargets(stars);

    leaderboardButton->rectTransform().SetAnchoredX(best > 0 ? percentRoom : 0.0f);
    leaderboardPercent->GetGameObject().SetActive(best > 0);

    SetUseItemStateInit();
    Refresh();
    // Comes last, as the layout has to measure the new text of the time.
    Layout::Rebuild(*timePlayerField->GetRectTransform().GetParentRect());
}

void LevelDetailsWindowNew::ShowStarTargets(int stars) {
    // Targets already won are hidden. With 1 star, index 0 disappears, while 1 and 2 stay and show
    // the times for 2 and 3 stars. Both lists are read with the same index, so coinStarsDisplays
    // needs at least as many entries as timeStarsLabels.
    for (int i = 0; i < std::ssize(timeStarsLabels); ++i) {
        timeStarsLabels[i]->GetGameObject().SetActive(i >= stars);
        timeStarsLabels[i]->text =
            GameCommon::FormatGameTime(levelDetails.settings.GetTimeForStars(i + 1), false, thousandsSize);
        coinStarsDisplays[i]->GetGameObject().SetActive(i >= stars);
        ShowReward(*coinStarsDisplays[i], levelDetails.rewards.star);
    }
}

void LevelDetailsWindowNew::SetUseItemStateInit() {
    // The button makes sense if the player holds an item, or if a video is ready. With neither it
    // is hidden, and no impression is logged.
    const bool isOnOffer =
        TamselUtilsTools::GetNextSpawnCoinsNum() > 0 || KelvorAdManager::Instance()->IsReadyVideo();
    useItemBtn->GetGameObject().SetActive(isOnOffer);
    if (isOnOffer) Funnel::LogAdOffer("save_outside", "impression1");
    TamselUtilsTools::canGo2NextFirstFlag = false;
    SetUseItemButtonState(false);
}

void LevelDetailsWindowNew::SetUseItemButtonState(bool isOn) {
    selectImg->SetActive(isOn);
    unSelectImg->SetActive(!isOn);
}

void LevelDetailsWindowNew::OnButtonNext() {
    // Without a listener the press does nothing and is not logged either.
    if (!OnNext) return;
    OnNext(levelDetails.settings.levelID);
    Funnel::LogLevelEventWithNewer(levelDetails.settings.levelID, "play1_click");
}

void LevelDetailsWindowNew::OnButtonUserItem() {
    // With no item in stock the switch stays as it is, and the owner decides what to offer
    // instead.
    if (TamselUtilsTools::GetNextSpawnCoinsNum() <= 0) return mOnButtonUseItem();
    Funnel::LogAdOffer("save_outside", "click1");
    // The picture is the switch's memory: if selectImg is showing, the press turns it off,
    // otherwise on. The flag takes the new state first and the pictures follow it. No item is
    // spent here.
    TamselUtilsTools::canGo2NextFirstFlag = !selectImg->IsActiveSelf();
    SetUseItemButtonState(TamselUtilsTools::canGo2NextFirstFlag);
}

}  // namespace Brimo
