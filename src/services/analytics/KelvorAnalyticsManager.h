#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace Brimo {

/// The services that an event goes to. No service stands behind Reyun and Firebase: those are only logged.
enum class KelvorLogType { GA = 1, Umeng = 2, Adjust = 4, Reyun = 8, Firebase = 16 };

constexpr KelvorLogType operator|(KelvorLogType a, KelvorLogType b) {
    return static_cast<KelvorLogType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Starts the publisher's analytics services and routes events to them. It survives scene loads.
class KelvorAnalyticsManager : public Component {
public:
    static Ref<KelvorAnalyticsManager> Instance();
    /// For whoever needs this one service, which both analytics layers use.
    static void InitGameAnalytics();

    void Init();

    void LogEvent(KelvorLogType _logType, const std::string& _eventName, const std::string& _label = "");
    /// An Adjust event. An empty token does nothing.
    void LogEventToken(const std::string& _eventToken);
    /// A Reyun event, and the Adjust event whose token is in the setting of that name.
    void LogMilestone(const std::string& eventName, const std::string& tokenSetting);
    /// A step of the publisher's funnel.
    void LogEventByKelvor(const std::string& event_sort, const std::string& event_type,
                          const std::string& event_position, const std::string& event_extra = "");
    /// Uses the second name and label in a player's first day.
    void LogEventForFirebaseWithNewer(KelvorLogType _logType, const std::string& _eventName,
                                      const std::string& _newEventName, const std::string& _label = "",
                                      const std::string& _newLabel = "");
};

}  // namespace Brimo
