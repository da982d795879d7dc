/*
 * Starts the analytics services and fans events out to them. `Init` brings up Umeng, GameAnalytics
 * and Adjust before it logs its own first event, then initializes the online parameters.
 * `LogEvent` picks the receivers by flag, while the funnel and token methods address theirs
 * directly. The services are looked up in `PlatformServices` at the moment of use, and one that is
 * absent is skipped. Adjust's attribution takes the opposite way: it comes in through a callback
 * and is handed on as JSON.
 */
#include "services/analytics/KelvorAnalyticsManager.h"

#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "services/KelvorUtils.h"
#include "services/PersistentInstance.h"
#include "services/ads/bridge/KelvorCurrentcyAdSingle.h"
#include "services/analytics/AnalyticsServices.h"

namespace Brimo {

/// Stands for that service in the scene.
class GameAnalytics : public Component {};

namespace {

// True when adding `flag` changes nothing, so all its bits are already set. With GA | Adjust = 5,
// Adjust passes since 5 | 4 = 5, but Umeng fails since 5 | 2 = 7.
bool Has(KelvorLogType flags, KelvorLogType flag) {
    return (flags | flag) == flags;
}

void InitUmeng() {
    Log::Info("initOnlineConfig strat");
    if (const auto& umeng = PlatformServices::Get().umeng) umeng->uMenginitOnlineConfig();
    Log::Info("initOnlineConfig end");
}

// Runs when Adjust reports an attribution, not during `InitAdjust`'s own setup steps. The JSON
// keys are those of `KelvorAdjustAttribution::DescribeFields`.
void OnAttributionChanged(const KelvorAdjustAttribution& attribution) {
    Log::Info("adjust:Attribution changed");
    const std::string json = Json::ToText(attribution);
    Log::Info("adjust:attribution to json ={}", json);
    KelvorCurrentcyAdSingle::ReceiveAdJustData(json);
}

void InitAdjust() {
    const auto& adjust = PlatformServices::Get().adjust;
    // Without the service the settings are not read and no callbacks are registered.
    if (!adjust) return;
    adjust->Start({
        .readImei = true,
        .appToken = Settings::GetString("adjustAppToken"),
        .appSecret = Settings::GetString("adjustAppSecret"),
        .environment = IAdjust::Environment::Production,
        .logLevel = IAdjust::LogLevel::Suppress,
        .onLog = [](const std::string& message) { Log::Info(message); },
        .onAttributionChanged = OnAttributionChanged,
    });
}

void SendDesignEvent(const std::string& name) {
    if (const auto& service = PlatformServices::Get().gameAnalytics) service->NewDesignEvent(name);
}

void SendAdjustEvent(const std::string& token) {
    if (const auto& adjust = PlatformServices::Get().adjust) adjust->TrackEvent(token);
}

}  // namespace

Ref<KelvorAnalyticsManager> KelvorAnalyticsManager::Instance() {
    return PersistentInstance<KelvorAnalyticsManager>();
}

void KelvorAnalyticsManager::InitGameAnalytics() {
    // The scene component is made even when the service itself is absent.
    PersistentInstance<GameAnalytics>();
    if (const auto& service = PlatformServices::Get().gameAnalytics) {
        service->Initialize(Application::Version(), Settings::GetString("gameAnalyticsGameKey"),
                            Settings::GetString("gameAnalyticsSecretKey"));
    }
}

void KelvorAnalyticsManager::Init() {
    InitUmeng();
    InitGameAnalytics();
    InitAdjust();
    // The device event depends on a check stored under this key. It carries the Reyun flag, which
    // no branch of `LogEvent` handles, so it ends in the log.
    if (KelvorUtils::IfFirstCheckPlayerPrefs("LogFirstDeviceInfoKey")) {
        LogEvent(KelvorLogType::Reyun, KelvorUtils::isIpad() ? "event_2" : "event_1");
    }
    Log::Info("StaticOnlineParams.Init called");
    StaticOnlineParams::Init();
}

void KelvorAnalyticsManager::LogEvent(KelvorLogType _logType, const std::string& _eventName,
                                      const std::string& _label) {
    Log::Info("Kelvor LogEventWithLabel: {} label:{}", _eventName, _label);
    // The request is logged before this test, so a call with an empty name leaves a trace but
    // sends nothing.
    if (_eventName.empty()) return;
    if (Has(_logType, KelvorLogType::Umeng)) {
        // Umeng takes name and label apart. GA and Adjust below get them joined with no separator:
        // "level" and "_3" become "level_3", so a caller that wants one must put it in the label.
        if (const auto& umeng = PlatformServices::Get().umeng) umeng->UmengEvent(_eventName, _label);
        Log::Info("Kelvor LogEventWithLabel Umeng: {} label:{}", _eventName, _label);
    }
    if (Has(_logType, KelvorLogType::GA)) {
        SendDesignEvent(_eventName + _label);
        Log::Info("Kelvor LogEventWithLabel GA: {} label:{}", _eventName, _label);
    }
    if (Has(_logType, KelvorLogType::Adjust)) {
        // Adjust identifies events by token, so here name and label together must spell the token.
        SendAdjustEvent(_eventName + _label);
        Log::Info("Kelvor LogEventWithLabel Adjust: {} label:{}", _eventName, _label);
    }
}

void KelvorAnalyticsManager::LogEventToken(const std::string& _eventToken) {
    if (_eventToken.empty()) return;
    SendAdjustEvent(_eventToken);
    Log::Info("Kelvor LogEventWithLabel Adjust: {}", _eventToken);
}

// The two halves are independent: when the setting is empty, the milestone is still logged and
// just the Adjust event is dropped.
void KelvorAnalyticsManager::LogMilestone(const std::string& eventName, const std::string& tokenSetting) {
    LogEvent(KelvorLogType::Reyun, eventName);
    LogEventToken(Settings::GetString(tokenSetting));
}

void KelvorAnalyticsManager::LogEventByKelvor(const std::string& event_sort, const std::string& event_type,
                                              const std::string& event_position,
                                              const std::string& event_extra) {
    Log::Info("【kelvor upload】 event_sort :{} , event_type :{} , event_position :{} , event_extra :{}",
              event_sort, event_type, event_position, event_extra);
    KelvorCurrentcyAdSingle::kelvorEventLog(event_sort, event_type, event_position, event_extra);
    // An empty extra adds no trailing colon: "shop", "open", "main" give "shop:open:main", and an
    // extra of "3" gives "shop:open:main:3". The first three parts keep their places even when
    // empty, as in "shop::main".
    const std::string name = fmt::format("{0}:{1}:{2}", event_sort, event_type, event_position);
    SendDesignEvent(event_extra.empty() ? name : name + ":" + event_extra);
}

void KelvorAnalyticsManager::LogEventForFirebaseWithNewer(KelvorLogType _logType,
                                                          const std::string& _eventName,
                                                          const std::string& _newEventName,
                                                          const std::string& _label,
                                                          const std::string& _newLabel) {
    // The flags apply as given, whatever the method's name says. If the chosen name is empty,
    // `LogEvent` sends nothing; it does not fall back to the other name.
    KelvorUtils::isNewUser() ? LogEvent(_logType, _newEventName, _newLabel)
                             : LogEvent(_logType, _eventName, _label);
}

}  // namespace Brimo
