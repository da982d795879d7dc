/*
 * Decides when the game's interstitials and videos are loaded, shown and reported, working through
 * KelvorSDKAdapter. Init comes first: it counts launches and days of play, sets up the adapter and
 * starts the first loads, and until then a show request ends in FAIL. Once a ready ad is shown,
 * its statuses pass through OnInterstitialStatus or OnVideoStatus, which switch the sound, log to
 * analytics and request the next ad when one closes. Failed loads are repeated in short chains.
 * Counters and flags are kept in UserPrefs, so milestones can build up over several launches.
 */
#include "services/ads/KelvorAdManager.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Device.h"
#include "foundation/TamselUtilsTools.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/util/Counter.h"
#include "services/KelvorUtils.h"
#include "services/PersistentInstance.h"
#include "services/ads/AudioAdaper.h"
#include "services/ads/bridge/KelvorSDKAdapter.h"
#include "services/analytics/KelvorAnalyticsManager.h"

namespace Brimo {
namespace {

using TamselUtilsTools::MyDebug;

constexpr const char* launchCountKey = "Kelvor_LAUNCH_COUNT";
constexpr const char* loginCountKey = "Kelvor_Login_Count";
constexpr const char* interstitialCountKey = "Kelvor_IntersitialShowCount";
constexpr const char* videoCountKey = "Kelvor_VideoShowCount";
constexpr const char* showsReportedKey = "has_upload_seven_times";

constexpr int launchesCounted = 4;
constexpr int daysCounted = 2;
constexpr float secondsBetweenFirstLoads = 2.0f;
constexpr KelvorLogType adLog = KelvorLogType::Umeng | KelvorLogType::Firebase;

const StaticReset reset(KelvorAdManager::AutoLevelSelectecId);

KelvorAnalyticsManager& Analytics() {
    return *KelvorAnalyticsManager::Instance();
}

/// Reports a player whose second day of play directly follows the first.
void Check2DaysLogin() {
    // The day count stops at 2. From then on the check writes no more day keys, and the milestone
    // can't be logged again.
    const int daysPlayed = UserPrefs::GetInt(loginCountKey);
    if (daysPlayed >= daysCounted) return Log::Info("已经符合条件上报过了，不进行后续判断");

    const int day = DateTime::Now().DayOfYear();
    const std::string todayKey = std::to_string(day);
    Log::Info("todayKey : {}", todayKey);
    // A launch on a day already counted ends here, so two launches on day 40 don't pass for two
    // days of play.
    if (UserPrefs::HasKey(todayKey)) return;

    Log::Info("今天为首次登陆");
    UserPrefs::SetInt(todayKey, 1);
    const std::string lastDayKey = std::to_string(day - 1);
    Log::Info("lastDay : {}", lastDayKey);
    // With day 40 as the first day, a launch on day 41 finds a count of 1 and the key "40", and
    // reports. A launch on day 42 finds no key "41": it reports nothing, but the count still goes
    // to 2 and closes the check.
    if (daysPlayed == 1 && UserPrefs::GetInt(lastDayKey) == 1) {
        Log::Info("次日启动：之前没有上报过，符合条件。可以上报");
        Analytics().LogMilestone("event_6", "adjustTokenTwoDaysLogin");
    }
    Log::Info("本地保存登陆天数+1");
    UserPrefs::SetInt(loginCountKey, daysPlayed + 1);
}

/// Reports, once, a player who has seen enough ads of both kinds together.
void CountShow(const char* counterKey) {
    if (UserPrefs::GetBool(showsReportedKey)) return;
    int count = UserPrefs::GetInt(counterKey);
    KelvorUtils::SavePlayerPrefsIntByKeyValue(counterKey, CountUp(count));
    // Adding in 64 bits keeps the sum of two int counters from overflowing. The counter just
    // raised is read back from UserPrefs, so it must be stored before this line.
    const auto shows =
        std::int64_t{UserPrefs::GetInt(videoCountKey)} + UserPrefs::GetInt(interstitialCountKey);
    const int onlineCount = KelvorUtils::OnlineParametersInt(StaticOnlineParams::Advrecovery);
    MyDebug(fmt::format("激励视频+插屏次数：{}, onlineCount : {}", shows, onlineCount));
    // With an online limit of 5, three videos and one interstitial stop here. The next show of
    // either kind makes 5, logs the milestone and sets the flag that ends the counting.
    if (shows < onlineCount) return;
    Analytics().LogMilestone("event_7", "adjustTokenCombinedShows");
    KelvorUtils::SavePlayerPrefsIntByKeyValue(showsReportedKey, 1);
}

}  // namespace

Ref<KelvorAdManager> KelvorAdManager::Instance() {
    return PersistentInstance<KelvorAdManager>();
}

void KelvorAdManager::Init() {
    // A second pass would count another launch and start another pair of first loads.
    if (std::exchange(m_initialized, true)) return;
    const int launches = UserPrefs::GetInt(launchCountKey);
    // The stored count stops at 4: the first four launches raise it from 0 to 4 and later ones
    // leave it alone.
    if (launches < launchesCounted) UserPrefs::SetInt(launchCountKey, launches + 1);
    Check2DaysLogin();
    KelvorUtils::SaveFirstLoginTime();
    m_noAds = UserPrefs::GetBool(KelvorUtils::removeAdsKey);
    UserPrefs::Save();

    kelvorAds = KelvorSDKAdapter::Instance();
    // Loads answer through the listeners that this call registers, so it has to come before
    // LoadFirstAds.
    kelvorAds->Init();
    kelvorAds->SetViewControllerCallback();
    StartRoutine(LoadFirstAds());
    Analytics().LogEvent(KelvorLogType::Firebase, "start_app");
}

void KelvorAdManager::ShowInterstitial(const std::string& _interId,
                                       Callback<KelvorIntersitialStatus> callback) {
    // This exit comes before the arrival event, so players who removed ads don't count in the
    // interstitial statistics.
    if (m_noAds) {
        Log::Info("Kelvor: VIP don't show interstitial");
        return callback(KelvorIntersitialStatus::FAIL);
    }
    Analytics().LogEvent(KelvorLogType::Firebase, "inter_arrival_times");
    Log::Info("Kelvor: Show Interstitial ");
    if (!kelvorAds || !kelvorAds->IsReadyIntersitial(_interId)) {
        // The caller hears FAIL before the load is requested; the new ad serves a later request,
        // not this one.
        callback(KelvorIntersitialStatus::FAIL);
        return LoadInterstitial();
    }
    Analytics().LogEvent(KelvorLogType::Firebase, "inter_arrival_success");
    kelvorAds->ShowIntersitial(
        {this, [this, callback](KelvorIntersitialStatus status) { OnInterstitialStatus(status, callback); }});
}

bool KelvorAdManager::IsReadyVideo() {
    const bool isReady = kelvorAds && kelvorAds->IsReadyVideo();
    // Every call that finds no video sends a load request, even if an earlier one is still
    // running, so this is more than a plain query.
    if (!isReady) LoadVideo();
    return isReady;
}

void KelvorAdManager::ShowVideo(Callback<KelvorVideoStatus> _callback, KelvorVideoPlace _videoPlace) {
    // Logged before the readiness check, so clicks that find no video are counted too.
    Analytics().LogEvent(adLog, _videoPlace.ClickPlace + "_click");
    if (!kelvorAds || !kelvorAds->IsReadyVideo()) {
        _callback(KelvorVideoStatus::FAIL);
        Log::Info("Kelvor: Don't show Video for hasAdReady is NO");
        return LoadVideo();
    }
    // The captures are copies because statuses can arrive after ShowVideo has returned.
    // OnVideoStatus runs before the caller's callback, so on CLOSE the sound is restored and the
    // next load requested by the time the caller hears of it.
    const auto onStatus = [this, _callback, _videoPlace](KelvorVideoStatus status) {
        Log::Info("true ShowVideo 03");
        OnVideoStatus(status, _videoPlace);
        Log::Info("true ShowVideo 04");
        _callback(status);
        Log::Info("true ShowVideo 05");
    };
    kelvorAds->ShowVideo({this, onStatus});
}

void KelvorAdManager::RefreshVIPStatus() {
    // ShowInterstitial is what consults this flag, so a change counts from the next request on and
    // doesn't touch an interstitial already on screen.
    m_noAds = UserPrefs::GetBool(KelvorUtils::removeAdsKey);
    if (m_noAds) HideBanner(true);
}

void KelvorAdManager::HideBanner(bool _clean) {
    Log::Info("in KelvorAdManager, HideBanner, _clean:{}", _clean ? "True" : "False");
}

Routine KelvorAdManager::LoadFirstAds() {
    MyDebug("初始化插屏");
    LoadInterstitial();
    co_await Wait::Seconds(secondsBetweenFirstLoads);
    MyDebug("初始化激励视频");
    LoadVideo();
}

void KelvorAdManager::LoadInterstitial() {
    // Offline, the request is dropped, not queued. The next show request that finds no
    // interstitial tries again.
    if (!Device::IsNetworkReachable())
        return Log::Info("Kelvor: Don't load interstitial for NetworkReachability.NotReachable");
    if (kelvorAds) kelvorAds->LoadInterstitial({this, &KelvorAdManager::OnInterstitialLoaded});
}

void KelvorAdManager::OnInterstitialLoaded(bool isLoaded) {
    if (isLoaded) {
        MyDebug("加载插屏广告成功");
        m_intersRetryTimes = maxRetries;
        return;
    }
    MyDebug(fmt::format("加载插屏广告失败，重新加载：{}", m_intersRetryTimes));
    Log::Info("Kelvor: ReLoadInterstitial, times:{}", m_intersRetryTimes);
    // The failure of a retry comes back to this method, which forms the chain. The retry is taken
    // before LoadInterstitial checks the network, so it is used up even if the device is offline.
    if (TakeRetry(m_intersRetryTimes)) LoadInterstitial();
}

void KelvorAdManager::LoadVideo() {
    if (!Device::IsNetworkReachable())
        return Log::Info("Kelvor: Don't load video for NetworkReachability.NotReachable");
    if (kelvorAds) kelvorAds->LoadVideo({this, &KelvorAdManager::OnVideoLoaded});
}

void KelvorAdManager::OnVideoLoaded(bool isLoaded) {
    if (isLoaded) {
        m_videoRetryTimes = maxRetries;
        return;
    }
    Log::Info("Kelvor: ReLoadVideo, times : {}", m_videoRetryTimes);
    // Checked before TakeRetry, so a failure while offline ends the chain but leaves the number of
    // retries as it was.
    if (!Device::IsNetworkReachable())
        return Log::Info("Kelvor: Don't Reload video for NetworkReachability.NotReachable");
    if (TakeRetry(m_videoRetryTimes)) LoadVideo();
}

bool KelvorAdManager::TakeRetry(int& retriesLeft) {
    // Starting from 4, four failures in a row each get a retry and bring the count to 0. The fifth
    // refills it to 4 and returns false, so a full chain is five loads and then stops.
    const bool hasRetry = retriesLeft > 0;
    retriesLeft = hasRetry ? retriesLeft - 1 : maxRetries;
    return hasRetry;
}

void KelvorAdManager::OnInterstitialStatus(KelvorIntersitialStatus status,
                                           const Callback<KelvorIntersitialStatus>& callback) {
    if (status == KelvorIntersitialStatus::SHOW) {
        AudioAdaper::Pause();
        Analytics().LogMilestone("event_4", "adjustTokenInterstitialShown");
        Analytics().LogEvent(adLog, "inter_show", "success");
        return CountShow(interstitialCountKey);
    }
    // Sound is on again while the callback runs. SetGameSound comes after it and has the last
    // word, so a player who switched the sound off has it off again whatever the callback did.
    AudioAdaper::Reset();
    callback(status);
    AudioAdaper::SetGameSound();
    LoadInterstitial();
    if (status == KelvorIntersitialStatus::FAIL) Analytics().LogEvent(adLog, "inter_show", "fail");
}

void KelvorAdManager::OnVideoStatus(KelvorVideoStatus status, const KelvorVideoPlace& place) {
    const std::string showEvent = place.ShowPlace + "_video_show";
    switch (status) {
        case KelvorVideoStatus::SHOW:
            AudioAdaper::Pause();
            Analytics().LogMilestone("event_5", "adjustTokenVideoShown");
            CountShow(videoCountKey);
            return Analytics().LogEvent(adLog, showEvent, "success");
        case KelvorVideoStatus::FAIL:
            // No CLOSE follows a video that breaks down while it plays.
            AudioAdaper::SetGameSound();
            return Analytics().LogEvent(adLog, showEvent, "fail");
        case KelvorVideoStatus::CANCEL: return Analytics().LogEvent(adLog, showEvent, "break");
        // The result that follows, SUCCESS or CANCEL, doesn't touch the sound, so it has to be
        // restored here.
        case KelvorVideoStatus::CLOSE: AudioAdaper::SetGameSound(); return LoadVideo();
        case KelvorVideoStatus::SUCCESS:
            return Analytics().LogEvent(adLog, place.RewardPlace + "_video_reward");
    }
}

}  // namespace Brimo
