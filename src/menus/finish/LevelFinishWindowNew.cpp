/*
 * Shows what a run brought and plays it in: first the new stars, then the coins counting up, then
 * the check marks. SetDetails always writes the final state first, and FinishAnimation, on the
 * first showing only, winds it back to the start and builds a timed sequence towards it. The
 * blinking record label and that sequence run on their own, so both are stopped before new details
 * are written and when the window hides. The offer of coins for a video is decided anew with each
 * SetDetails, and its amount is kept until the video is won.
 */
#include "menus/finish/LevelFinishWindowNew.h"

#include "economy/RunFinishInfo.h"
#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "foundation/GameCommon.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/text/I18NStaticString.h"
#include "menus/AdBreaks.h"
#include "menus/Funnel.h"
#include "services/KelvorUtils.h"
#include "services/ads/KelvorAdManager.h"
#include "services/analytics/KelvorAnalyticsManager.h"
#include "services/views/PopupView.h"
#include "ui/UIPublicEvents.h"
#include "ui/currency/UICoins.h"
#include "ui/stars/StarsDisplay.h"

namespace Brimo {
namespace {

// Half a blink: the label is shown this long, then hidden as long.
constexpr float blinkSeconds = 0.33333f;
constexpr float openingPause = 0.2f;
constexpr float starSeconds = 0.3f;
constexpr float starInterval = 0.25f;
constexpr int countSteps = 6;
constexpr float countInterval = 0.1f;
// Counted from the end of the stars' reveal, without the opening pause.
constexpr float marksDelay = 0.5f;
constexpr float marksSeconds = 0.3f;

constexpr int freeCoins = 100;
/// On offer once the player has let the plain one go by this often.
constexpr int temptingFreeCoins = 300;
constexpr int offersBeforeTempting = 2;

std::string FormatTime(int milliseconds) {
    constexpr int thousandsSize = 80;
    return GameCommon::FormatGameTime(milliseconds, false, thousandsSize);
}

void ShowCoins(const LevelFinishWindowNew::RewardRow& row, float share, bool animated) {
    // Rounded to whole coins: 100 coins in six steps read 17, 33, 50, 67, 83 and 100. A share of 1
    // gives the exact amount.
    const int coins = Math::RoundToInt(share * static_cast<float>(row.rewardedCoins));
    row.coinsDisplay->SetValue(fmt::format("+{0}", coins), animated);
    row.coinsDisplay->Refresh();
}

void LogChoice(const std::string& choice) {
    KelvorAnalyticsManager::Instance()->LogEventByKelvor("User_Processes", choice, "click");
}

}  // namespace

void LevelFinishWindowNew::Init() {
    UIWindowScreen::Init();
    nextButton->AddListener({this, &LevelFinishWindowNew::OnButtonNext});
    backButton->AddListener({this, &LevelFinishWindowNew::OnButtonBack});
    mapButton->AddListener({this, &LevelFinishWindowNew::OnButtonMap});
    leaderboardButton->AddListener({this, &LevelFinishWindowNew::OnButtonLeaderboard});
    freeCoinButton->AddListener({this, &LevelFinishWindowNew::freeCoinClick});
    freeCoinImg->sprite = KelvorUtils::IsCN() ? freeCoin_CN : freeCoin_EN;
}

void LevelFinishWindowNew::SetListeners(Callback<> onNext, Callback<> onBack, Callback<> onMap,
                                        Callback<> onLeaderboard, Callback<int> onAddRewardIcon) {
    OnNext = std::move(onNext);
    OnBack = std::move(onBack);
    OnMap = std::move(onMap);
    OnLeaderboard = std::move(onLeaderboard);
    OnAddRewardIconAction = std::move(onAddRewardIcon);
}

void LevelFinishWindowNew::SetDetails(const RunFinishInfo& finishInfo, bool isFirstTimeShow) {
    // Its steps write to the same rows and stars, so an old sequence left running would overwrite
    // the new values.
    animationSeq.Kill();
    const UserLevelData& before = finishInfo.userLevelDataAtRunStart;
    m_finishLevelID = finishInfo.levelSettings.levelID;
    starsFrom = before.GetStars();
    // Stars for this run's time alone, so this can be lower than starsFrom.
    starsTo = finishInfo.levelSettings.GetStarsCountForTime(finishInfo.time);

    SetWindowTitle(finishInfo.levelSettings.levelName);
    timeGameField->text = FormatTime(finishInfo.time);
    // The first finish of a level is a best time too, but there was no record to break, so the
    // label stays hidden.
    ShowNewRecord(finishInfo.IsNewBestTime() && before.GetBestTime() > 0);
    FillRow(reward1, I18NStaticString::FinishLevel(), true, finishInfo.rewards.finish);
    // An animation stopped halfway may have left the marks small or invisible.
    SetMarksScale(1.0f);

    // Judged by the stars before the run. A run that wins the last star still shows the stars, and
    // the time to beat takes their place from the next run on.
    const bool hadAllStars = starsFrom == EconomyConfig::starsCount;
    timePlayerDisplay->SetActive(hadAllStars);
    starsDisplay->SetActive(!hadAllStars);
    hadAllStars ? ShowTimeToBeat(finishInfo) : ShowStars(finishInfo);

    if (isFirstTimeShow) FinishAnimation();
    OfferFreeCoins();
    Refresh();
}

void LevelFinishWindowNew::UpdateDetails(const RunFinishInfo& finishInfo) {
    timePlayerField->text = FormatTime(finishInfo.userLevelDataAtRunStart.GetBestTime());
}

void LevelFinishWindowNew::Hide(bool instant) {
    // The routine has no end of its own.
    StopRoutine(blinkNewRecordRoutine);
    animationSeq.Kill();
    UIWindowScreen::Hide(instant);
}

void LevelFinishWindowNew::ShowNewRecord(bool isShown) {
    // Stopped first, or the old routine could switch the label back on after it has been hidden,
    // and two at once would upset the rhythm.
    StopRoutine(blinkNewRecordRoutine);
    newRecordDisplay->SetActive(isShown);
    if (isShown) blinkNewRecordRoutine = StartRoutine(BlinkNewRecord());
}

Routine LevelFinishWindowNew::BlinkNewRecord() {
    // Toggles for ever; ShowNewRecord and Hide are what stop it. The label starts out visible, as
    // the wait comes before the first change.
    while (true) {
        co_await Wait::UnscaledSeconds(blinkSeconds);
        newRecordDisplay->SetActive(!newRecordDisplay->IsActiveSelf());
    }
}

void LevelFinishWindowNew::ShowTimeToBeat(const RunFinishInfo& finishInfo) {
    UpdateDetails(finishInfo);
    FillRow(reward2, I18NStaticString::ImproveTime(), finishInfo.IsNewRecord(), finishInfo.rewards.record);
}

void LevelFinishWindowNew::ShowStars(const RunFinishInfo& finishInfo) {
    starsDisplay->SetNumberOfStars(starsTo);
    // A star that was earned needs no target. With starsTo at 1, index 0 is hidden, and 1 and 2
    // show the times for 2 and 3 stars.
    for (int i = 0; i < std::ssize(timeStarsLabels); ++i) {
        timeStarsLabels[i]->GetGameObject().SetActive(i >= starsTo);
        timeStarsLabels[i]->text = FormatTime(finishInfo.levelSettings.GetTimeForStars(i + 1));
    }
    // A slower run takes no stars away.
    const int newStars = std::max(0, starsTo - starsFrom);
    // From 1 star to 3 the label is filled with 2 and the row is checked; from 2 to 1 it is filled
    // with 0 and stays unchecked.
    FillRow(reward2, Strings::Fill(I18NStaticString::StartReward(), {std::to_string(newStars)}), newStars > 0,
            finishInfo.rewards.star);
}

void LevelFinishWindowNew::FillRow(RewardRow& row, std::string label, bool isEarned, int coins) const {
    // Set before ShowCoins, which reads the amount from the row. The animation later counts up to
    // the same number.
    row.rewardedCoins = coins;
    row.label->text = std::move(label);
    row.stateImage->sprite = isEarned ? spriteRewardChecked : spriteRewardUnchecked;
    ShowCoins(row, 1.0f, false);
}

void LevelFinishWindowNew::SetMarksScale(float scale) const {
    for (const RewardRow* row : {&reward1, &reward2})
        row->stateImage->GetTransform().SetLocalScale(Vec3(scale));
}

void LevelFinishWindowNew::FinishAnimation() {
    // Back to "+0" and no marks, in the same call that wrote the final values. The amounts
    // themselves stay in the rows.
    ShowCoins(reward1, 0.0f, false);
    ShowCoins(reward2, 0.0f, false);
    SetMarksScale(0.0f);
    animationSeq = Tween::Sequence(this, TweenClock::Unscaled).AppendInterval(openingPause);

    float revealSeconds = 0.0f;
    if (starsFrom < starsTo) {
        // The stars start one interval apart, and the last needs its full time: from 1 to 3 that
        // is 0.25 * 1 + 0.3 = 0.55 seconds. Without new stars it stays 0, and the coins follow the
        // pause directly.
        revealSeconds = starInterval * static_cast<float>(starsTo - starsFrom - 1) + starSeconds;
        starsDisplay->SetNumberOfStars(starsFrom);
        animationSeq.AppendCallback(
            [this] { starsDisplay->ShowAnimated(starsFrom, starsTo, starSeconds, starInterval); });
        // A callback takes no time in the sequence, so the wait for the stars has to be added
        // separately.
        animationSeq.AppendInterval(revealSeconds);
    }
    for (int step = 1; step <= countSteps; ++step) {
        // The share is captured by value, because the loop is long over when the callback runs.
        // The last step is 6 / 6, so the count ends on the full amount.
        animationSeq.AppendCallback([this, share = static_cast<float>(step) / countSteps] {
            ShowCoins(reward1, share, true);
            // A second row that pays nothing stays at "+0".
            if (reward2.rewardedCoins > 0) ShowCoins(reward2, share, true);
            UIPublicEvents::FireUICoinsAdded();
        });
        animationSeq.AppendInterval(countInterval);
    }
    Tween marks =
        Tween::Progress(this, TweenClock::Unscaled, marksSeconds, [this](float t) { SetMarksScale(t); });
    // Placed at a fixed time, so it overlaps the count. From 1 star to 3 the marks grow from 1.05
    // to 1.35 seconds, and the count, begun at 0.75, ends at 1.35 too. OutBack carries the scale a
    // little past 1 before it settles.
    animationSeq.Insert(revealSeconds + marksDelay, marks.SetEase(Ease::OutBack));
}

void LevelFinishWindowNew::OfferFreeCoins() {
    const bool isVideoReady = KelvorAdManager::Instance()->IsReadyVideo();
    freeCoinObj->SetActive(isVideoReady);
    // Without a video nothing was offered, so the count of ignored offers does not rise.
    if (!isVideoReady) return;
    // The count is compared before it is raised: at 0 and 1 the offer is 100 coins, from 2 on it
    // is 300.
    offeredCoins =
        TamselUtilsTools::FreeCoinNoClickCount++ < offersBeforeTempting ? freeCoins : temptingFreeCoins;
    freeCoinCountText->text = std::to_string(offeredCoins);
}

void LevelFinishWindowNew::freeCoinClick() {
    Funnel::LogAdOffer("coin_package", "click");
    // The click itself resets the count, whether or not the video is won, so the next offer is the
    // plain one again.
    TamselUtilsTools::FreeCoinNoClickCount = 0;
    AdBreaks::ShowRewardedVideo("ending_free_icon", this, {this, &LevelFinishWindowNew::OnFreeCoinsWon});
}

void LevelFinishWindowNew::OnFreeCoinsWon() {
    // Pays the stored amount, the same one that the button showed, then takes the offer away so
    // that it is not paid twice.
    OnAddRewardIconAction(offeredCoins);
    freeCoinObj->SetActive(false);
    PopupView::Show(Strings::Fill(Localization::Translate("RewardCoins"), {std::to_string(offeredCoins)}));
}

void LevelFinishWindowNew::OnButtonNext() {
    if (!OnNext) return;
    // Set before OnNext, whose listener leaves for the map. The last level has no successor and
    // asks for 0.
    KelvorAdManager::AutoLevelSelectecId =
        m_finishLevelID < EconomyConfig::levelsCount ? m_finishLevelID + 1 : 0;
    OnNext();
    LogChoice("success_next");
}

void LevelFinishWindowNew::OnButtonMap() {
    if (!OnMap) return;
    OnMap();
    LogChoice("success_map");
}

}  // namespace Brimo
