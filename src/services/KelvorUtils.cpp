/*
 * Gathers small helpers over the stored preferences, the online parameters and the links in the
 * settings. The integer helpers flush each write, and the one-time checks are built on them.
 * Online values pass through OnlineValueOrDefault, so callers get the parameter's default when
 * there is no remote text. The new-user test depends on the date that SaveFirstLoginTime stores.
 */
#include "services/KelvorUtils.h"

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "foundation/storage/UserPrefs.h"
#include "services/ads/KelvorAdManager.h"
#include "services/analytics/KelvorAnalyticsManager.h"

namespace Brimo::KelvorUtils {
namespace {

constexpr const char* firstRunTimeKey = "Kelvor_Fist_Time_Value";
constexpr const char* moreGamesKey = "Kelvor_GetMoreGamesClickCount";
// 24 hours * 60 minutes, to match the unit isNewUser computes.
constexpr double newUserMinutes = 1440.0;

std::string OnlineValueOrDefault(KelvorOnlineParam param) {
    const std::string value = OnlineStringParam(param.Key);
    if (!value.empty()) return value;
    Log::Info("Kelvor: online value is null, use default:{}, key :{}", param.DefaultValue, param.Key);
    return param.DefaultValue;
}

}  // namespace

bool isNewUser() {
    const std::string stored = UserPrefs::GetString(firstRunTimeKey);
    // No date means that SaveFirstLoginTime has not stored one yet, so the player counts as new.
    if (stored.empty()) {
        Log::Info("存的值为空，为新用户");
        return true;
    }
    Log::Info("读取出来的值：{} ， 现在的时间值：{}", Strings::Excerpt(stored), DateTime::Now().ToString());
    const std::optional<DateTime> firstRun = DateTime::Parse(stored);
    if (!firstRun) {
        Log::Warning("The stored first-run time \"{}\" is no date; it counts as now",
                     Strings::Excerpt(stored));
        // Replaces the unreadable text, so the 24 hours start again from now and the next call
        // finds a date it can parse.
        UserPrefs::SetDate(firstRunTimeKey, DateTime::Now());
        return true;
    }
    // For example, 90000 seconds give 1500 minutes, which is over 1440, so the player is no longer
    // new.
    const double minutes = DateTime::Now().SecondsSince(*firstRun) / 60.0;
    Log::Info("timeSpan.Seconds : {}", minutes);
    Log::Info(minutes < newUserMinutes ? "是新用户" : "不是新用户了");
    return minutes < newUserMinutes;
}

void SaveFirstLoginTime() {
    // The flag lets the date be written once; writing it at each start would keep the player new
    // for good.
    if (!IfFirstCheckPlayerPrefs("Kelvor_First_RUN_FLAG")) return;
    UserPrefs::SetDate(firstRunTimeKey, DateTime::Now());
    UserPrefs::Save();
}

bool IsCN() {
    // Goes by the system's language, not by region or store.
    return Application::SystemLanguage() == Application::Language::Chinese;
}

bool isIpad() {
    // Trimming and lower case make the test independent of spacing and capitals: " iPad13,1"
    // matches.
    return Strings::ToLower(Strings::Trim(Device::Model())).starts_with("ipad");
}

void SetRemoveAdBought() {
    SavePlayerPrefsIntByKeyValue(removeAdsKey, 1);
    KelvorAdManager::Instance()->RefreshVIPStatus();
}

void AddReviewLog() {
    // The check itself marks the key, so a second call logs nothing.
    if (IfFirstCheckPlayerPrefs(reviewedKey))
        KelvorAnalyticsManager::Instance()->LogMilestone("event_3", "adjustTokenRated");
}

bool IfShowMoreGamesRedPot() {
    const int localCount = GetPlayerPrefsIntByKey(moreGamesKey);
    const int onlineCount = OnlineParametersInt(StaticOnlineParams::GET_MOREGAMES);
    Log::Info("localCount :{} , onlineCount :{}", localCount, onlineCount);
    // With an online count of 1, a player who has never opened the page has 0 and sees the dot.
    // Opening it stores the 1, and the dot stays away until the online count rises.
    return localCount < onlineCount;
}

void OpenMoreGames(bool _withRedPotActive) {
    SavePlayerPrefsIntByKeyValue(moreGamesKey, OnlineParametersInt(StaticOnlineParams::GET_MOREGAMES));
    KelvorAnalyticsManager::Instance()->LogEvent(KelvorLogType::Umeng | KelvorLogType::Firebase,
                                                 "getmoregames_click",
                                                 _withRedPotActive ? "red" : "initiative");
    Application::OpenUrl(Settings::GetString("moreGamesUrl"));
}

void OpenPrivacyURL() {
    Application::OpenUrl(Settings::GetString("privacyUrl"));
}

void OpenKelvorURL() {
    Application::OpenUrl(Settings::GetString("publisherUrl"));
}

void OpenReviewURL() {
    const std::string applicationId = Settings::GetString("applicationId");
    Application::OpenUrl(applicationId.empty() ? "" : "market://details?id=" + applicationId);
}

// Asking is what uses up the first time: the key is set to 1 on each call. A key that holds a real
// count must not be passed, because a stored 5 would become 1.
bool IfFirstCheckPlayerPrefs(const std::string& _key) {
    const bool isFirst = GetPlayerPrefsIntByKey(_key) == 0;
    SavePlayerPrefsIntByKeyValue(_key, 1);
    return isFirst;
}

int GetPlayerPrefsIntByKey(const std::string& _key, int _defaultValue) {
    return UserPrefs::GetInt(_key, _defaultValue);
}

void SavePlayerPrefsIntByKeyValue(const std::string& _key, int _newValue) {
    UserPrefs::SetInt(_key, _newValue);
    UserPrefs::Save();
}

std::string OnlineStringParam(const std::string&) {
    return "";
}

int OnlineParametersInt(KelvorOnlineParam _param) {
    // Text such as "on" does not parse and gives 0, so a caller cannot tell it from a real 0.
    const std::optional<int> parsed = Strings::ParseInt(OnlineValueOrDefault(_param));
    if (!parsed) Log::Info("Kelvor: OnlineParametersInt TryParse error use default:0, key :{}", _param.Key);
    Log::Info("Kelvor: OnlineParametersInt :{}, key :{}", parsed.value_or(0), _param.Key);
    return parsed.value_or(0);
}

std::string OnlineParametersString(KelvorOnlineParam _param) {
    const std::string value = OnlineValueOrDefault(_param);
    Log::Info("Kelvor: OnlineParametersString:{}, key :{}", value, _param.Key);
    return value;
}

}  // namespace Brimo::KelvorUtils
