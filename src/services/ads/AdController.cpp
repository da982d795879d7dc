/*
 * Shows interstitial and rewarded ads through KelvorAdManager and turns its statuses into a
 * ShowResult for the caller. One State, made on first use, holds the stored ad data and one
 * pending callback for each kind of ad. Each Show function stores its callback before it calls the
 * manager, and the status handlers find it there. Delays are measured in total play time; they
 * change the data in memory, which is written when the app goes to the background.
 */
#include "services/ads/AdController.h"

#include "engine/core/StaticReset.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "services/ads/KelvorAdManager.h"
#include "services/analytics/KelvorAnalyticsManager.h"

namespace Brimo {
namespace {

using TamselUtilsTools::MyDebug;

constexpr const char* storeKey = "StoredAdManagerData";

/// Made on first use, and kept through scene reloads.
struct State : Object {
    AdStorableData data;
    ShowAdCallback interstitialAdCallback;
    ShowAdCallback rewardedAdCallback;

    State() {
        // Must come before the delay: Delay compares with the stored InterstitialNotBefore, and
        // loading afterwards would overwrite its result.
        data.Load();
        DelayForBackground();
        // Changes gather in memory until this moment; Save writes nothing if none were made.
        SessionManager::OnApplicationEnteredBackground.Add(this, [this](GameSessionStatus) { data.Save(); });
        SessionManager::OnApplicationResumed.Add(this, [this](GameSessionStatus) { DelayForBackground(); });
    }

    // Runs when the state is made and at each return to the app, so a fresh start counts like a
    // resume.
    void DelayForBackground() { data.Delay(data.InterstitialDelayForAppBackground); }
};

std::unique_ptr<State> state;
const StaticReset reset([] { state.reset(); });

State& GetState() {
    if (!state) state = std::make_unique<State>();
    return *state;
}

void OnInterstitialStatus(KelvorIntersitialStatus status) {
    // SHOW only tells that the ad is on screen. The caller is answered by a later status, where
    // anything but FAIL counts as Finished.
    if (status == KelvorIntersitialStatus::SHOW) return;
    const bool hasFailed = status == KelvorIntersitialStatus::FAIL;
    MyDebug(hasFailed ? "播放插屏广告失败" : "插屏关闭");
    GetState().interstitialAdCallback(hasFailed ? ShowResult::Failed : ShowResult::Finished);
}

void ReportRewarded(ShowResult result) {
    // The stored callback is emptied before it is called. It may therefore ask for another
    // rewarded ad, whose new callback is not wiped afterwards.
    std::exchange(GetState().rewardedAdCallback, nullptr)(result);
}

void OnVideoStatus(KelvorVideoStatus status) {
    switch (status) {
        case KelvorVideoStatus::SUCCESS:
            MyDebug("激励视频播放成功");
            return ReportRewarded(ShowResult::Finished);
        case KelvorVideoStatus::FAIL:
        case KelvorVideoStatus::CANCEL:
            MyDebug("激励视频播放取消|失败");
            // The caller hears of the failure first, and then the player sees the pop-up.
            ReportRewarded(ShowResult::Failed);
            return TamselUtilsTools::ShowPopViewWithVideoFailed();
        // SHOW and CLOSE are logged only; the result comes from SUCCESS, FAIL or CANCEL, so
        // closing the video does not by itself decide the reward.
        case KelvorVideoStatus::SHOW: return MyDebug("激励视频播放");
        case KelvorVideoStatus::CLOSE: return MyDebug("激励视频关闭回调");
    }
}

}  // namespace

void AdStorableData::Delay(int seconds) {
    const float notBefore = SessionManager::TotalPlayTime() + static_cast<float>(seconds);
    // A delay can only move the limit later. At play time 100, 30 seconds ask for 130: a stored 90
    // becomes 130, but a stored 200 stays and nothing is marked as changed.
    if (InterstitialNotBefore >= notBefore) return;
    InterstitialNotBefore = notBefore;
    someValueChanged = true;
}

void AdStorableData::Save() {
    // The flag is cleared before the record is written. As it is one of the described fields, it
    // would otherwise be described as true.
    if (std::exchange(someValueChanged, false)) UserPrefs::SaveRecord(storeKey, *this);
}

void AdStorableData::Load() {
    UserPrefs::LoadRecord(storeKey, *this);
    // The flag is among the record's fields, so it is cleared after loading: data just read has
    // nothing to save.
    someValueChanged = false;
}

void AdStorableData::DescribeFields(Fields& fields) {
    fields("LastIntestitialShowTotalPlayTime", LastIntestitialShowTotalPlayTime);
    fields("InterstitialNotBefore", InterstitialNotBefore);
    fields("LastRewardedNotEnoughCoinsShowTotalPlayTime", LastRewardedNotEnoughCoinsShowTotalPlayTime);
    fields("InterstitialFinishLevelPlacementEnabled", InterstitialFinishLevelPlacementEnabled);
    fields("InterstitialRespawnPlacementEnabled", InterstitialRespawnPlacementEnabled);
    fields("InterstitialChangeScreenPlacementEnabled", InterstitialChangeScreenPlacementEnabled);
    fields("InterstitialFinishTimeInterval", InterstitialFinishTimeInterval);
    fields("InterstitialRespawnTimeInterval", InterstitialRespawnTimeInterval);
    fields("InterstitialChangeScreenTimeInterval", InterstitialChangeScreenTimeInterval);
    fields("InterstitialFinishedOnboardingLastUnlockedLevel",
           InterstitialFinishedOnboardingLastUnlockedLevel);
    fields("InterstitialOnboardingTimeInterval", InterstitialOnboardingTimeInterval);
    fields("InterstitialDelayForIAP", InterstitialDelayForIAP);
    fields("InterstitialDelayForRewarded", InterstitialDelayForRewarded);
    fields("InterstitialDelayForAppBackground", InterstitialDelayForAppBackground);
    fields("someValueChanged", someValueChanged);
}

namespace AdController {

void Init() {
    // Makes the state first, so the stored data is loaded and the app's background hooks are in
    // place before either SDK starts.
    GetState();
    Log::Info("init sdk 01.");
    KelvorAnalyticsManager::Instance()->Init();
    Log::Info("after analytics sdk. before ad init");
    KelvorAdManager::Instance()->Init();
    Log::Info("after ads init.");
    KelvorAnalyticsManager::Instance()->LogEventForFirebaseWithNewer(KelvorLogType::Firebase, "pre_start",
                                                                     "pre_start_new");
    Log::Info("after firebase trace.");
}

bool CanShowInterstitial(InterstitialAdPlacement, int) {
    return true;
}

void ShowInterstitial(InterstitialAdPlacement, ShowAdCallback callback, int) {
    // Stored before the call, so a status that arrives while the manager is still in
    // ShowInterstitial already finds it.
    GetState().interstitialAdCallback = std::move(callback);
    Log::Info("[AdController] ShowInterstitial, 接下来要调用sdk展示广告的地儿了");
    KelvorAdManager::Instance()->ShowInterstitial(AdUnits::interstitial, OnInterstitialStatus);
}

bool CanShowRewarded(RewardedAdPlacement) {
    return KelvorAdManager::Instance()->IsReadyVideo();
}

void ShowRewarded(RewardedAdPlacement placement, ShowAdCallback callback) {
    GetState().rewardedAdCallback = std::move(callback);
    // The callback is already stored, so a video that is not ready is answered through the same
    // path, at once and without the failure pop-up.
    if (!CanShowRewarded(placement)) return ReportRewarded(ShowResult::Failed);

    SessionManager::SetSessionStatus(GameSessionStatus::RewardedAd);
    AdStorableData& data = GetState().data;
    // Watching a rewarded video also holds back interstitials, counted from the start of the
    // video.
    data.Delay(data.InterstitialDelayForRewarded);
    const bool isForCoins = placement == RewardedAdPlacement::NotEnoughCoins;
    if (isForCoins) data.LastRewardedNotEnoughCoinsShowTotalPlayTime = SessionManager::TotalPlayTime();
    // Set by hand because the time above is written directly, and Delay leaves the flag alone when
    // the limit is already later.
    data.someValueChanged = true;
    KelvorAdManager::Instance()->ShowVideo(OnVideoStatus, {isForCoins ? "not_enought_coins" : "undefine"});
}

void AddInterstitialDelayForIAP() {
    AdStorableData& data = GetState().data;
    data.Delay(data.InterstitialDelayForIAP);
}

void ResetDelays_DEBUG() {
    AdStorableData& data = GetState().data;
    data.InterstitialNotBefore = 0.0f;
    // Places the last showing exactly one onboarding interval back: at play time 500 with an
    // interval of 60 it becomes 440.
    data.LastIntestitialShowTotalPlayTime =
        SessionManager::TotalPlayTime() - static_cast<float>(data.InterstitialOnboardingTimeInterval);
    data.LastRewardedNotEnoughCoinsShowTotalPlayTime = 0.0f;
}

const AdStorableData& persistentAdData() {
    return GetState().data;
}

}  // namespace AdController
}  // namespace Brimo
