#pragma once

#include "level/LevelDetails.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class LeaderboardPercent;
class Sprite;
class StarsDisplay;
class UICoins;

/// A level's page: the player's best time, what is still to be won, and the switch for a skip item.
class LevelDetailsWindowNew : public UIWindowScreen {
public:
    Ref<Text> timePlayerField;
    /// The small row stands over the mission, which is shown once all stars are won.
    Ref<StarsDisplay> starsDisplaySmall, starsDisplayBig;
    Ref<GameObject> missionDisplay;
    Ref<UICoins> coinMissionDisplay;
    /// The time to beat and the reward, for each star.
    std::vector<Ref<Text>> timeStarsLabels;
    std::vector<Ref<UICoins>> coinStarsDisplays;
    Ref<LeaderboardPercent> leaderboardPercent;
    Ref<UIButton> leaderboardButton;
    Ref<UIButton> nextButton;

    // The skip item: all of its area, its switch with the two looks, and a hint that is shown once.
    Ref<GameObject> UseItemObj;
    Ref<UIButton> useItemBtn;
    Ref<GameObject> selectImg, unSelectImg;
    Ref<GameObject> ItemTips;
    Ref<Image> selectImgVideo, unSelectImgVideo, tipsImg;
    std::shared_ptr<Sprite> selectImgVideo_CN, selectImgVideo_EN;
    std::shared_ptr<Sprite> unSelectImgVideo_CN, unSelectImgVideo_EN;
    std::shared_ptr<Sprite> tipsImg_CN, tipsImg_EN;

    /// The first two get the level's id. The last is for a player who has no item to switch on.
    void SetListeners(Callback<int> onNext, Callback<int> onLeaderboard, Callback<> onUpdateNextSpawnCoinNum,
                      Callback<> onButtonUseItem);
    void SetDetails(const LevelDetails& details);
    void SetUseItemStateInit();
    /// Only the look.
    void SetUseItemButtonState(bool isOn);

private:
    void Init() override;
    void ShowStarTargets(int stars);
    void OnButtonNext();
    void OnButtonLeaderboard() { OnLeaderboard(levelDetails.settings.levelID); }
    void OnButtonUserItem();

    LevelDetails levelDetails;
    Callback<int> OnNext;
    Callback<int> OnLeaderboard;
    Callback<> OnUpdateNextSpawnCoinNum;
    Callback<> mOnButtonUseItem;
};

}  // namespace Brimo
