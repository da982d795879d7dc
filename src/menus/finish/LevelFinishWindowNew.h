#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

class LeaderboardPercent;
class StarsDisplay;
class Text;
class UICoins;
struct RunFinishInfo;

/// The result of a run: its time, its stars or the record to beat, what it paid, and where to go next.
class LevelFinishWindowNew : public UIWindowScreen {
public:
    /// One thing that pays coins.
    struct RewardRow {
        Ref<Text> label;
        Ref<Image> stateImage;
        Ref<UICoins> coinsDisplay;
        int rewardedCoins = 0;
    };

    std::shared_ptr<Sprite> spriteRewardChecked, spriteRewardUnchecked;
    Ref<Text> timeGameField;
    /// The best time so far, which takes the place of the stars once the level has them all.
    Ref<GameObject> timePlayerDisplay;
    Ref<Text> timePlayerField;
    Ref<StarsDisplay> starsDisplay;
    /// Under each star that was missed, the time that earns it.
    std::vector<Ref<Text>> timeStarsLabels;
    Ref<GameObject> newRecordDisplay;
    /// For finishing, and for stars or a record.
    RewardRow reward1, reward2;
    Ref<LeaderboardPercent> leaderboardPercent;
    Ref<UIButton> leaderboardButton, backButton, nextButton, mapButton;

    // The offer of coins for a video.
    std::shared_ptr<Sprite> freeCoin_CN, freeCoin_EN;
    Ref<Image> freeCoinImg;
    Ref<GameObject> freeCoinObj;
    Ref<UIButton> freeCoinButton;
    Ref<Text> freeCoinCountText;

    /// Back is the restart. `onAddRewardIcon` gets the coins won from the video.
    void SetListeners(Callback<> onNext, Callback<> onBack, Callback<> onMap, Callback<> onLeaderboard,
                      Callback<int> onAddRewardIcon);
    /// For a window that is shown. The first time, the stars and coins arrive one after the other.
    void SetDetails(const RunFinishInfo& finishInfo, bool isFirstTimeShow);
    /// Writes the best time from before the run.
    void UpdateDetails(const RunFinishInfo& finishInfo);
    void Hide(bool instant) override;

private:
    void Init() override;

    void ShowNewRecord(bool isShown);
    Routine BlinkNewRecord();
    void ShowTimeToBeat(const RunFinishInfo& finishInfo);
    void ShowStars(const RunFinishInfo& finishInfo);
    void FillRow(RewardRow& row, std::string label, bool isEarned, int coins) const;
    void FinishAnimation();
    void SetMarksScale(float scale) const;

    void OfferFreeCoins();
    void freeCoinClick();
    void OnFreeCoinsWon();

    void OnButtonNext();
    void OnButtonMap();
    void OnButtonBack() { OnBack(); }
    void OnButtonLeaderboard() { OnLeaderboard(); }

    Callback<> OnNext, OnBack, OnMap, OnLeaderboard;
    Callback<int> OnAddRewardIconAction;
    int offeredCoins = 0;
    /// The stars before the run, and those for its time.
    int starsFrom = 0, starsTo = 0;
    int m_finishLevelID = 0;
    RoutineRef blinkNewRecordRoutine;
    Tween animationSeq;
};

}  // namespace Brimo
