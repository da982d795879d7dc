/*
 * Builds the names of analytics events from a level's number and an action, and sends them through
 * the one `KelvorAnalyticsManager`. The names are what the reports are keyed on, so a change of
 * format here starts a different event.
 */
#include "menus/Funnel.h"

#include "services/analytics/KelvorAnalyticsManager.h"

namespace Brimo {

void Funnel::LogAdOffer(const std::string& offer, const std::string& position) {
    KelvorAnalyticsManager::Instance()->LogEventByKelvor("Ad", offer, position);
}

void Funnel::LogLevelSteps(int levelID, std::initializer_list<const char*> positions) {
    const std::string level = "level_" + std::to_string(levelID);
    // Sends one event for each position, in the order given. An empty list sends none.
    for (const char* position : positions)
        KelvorAnalyticsManager::Instance()->LogEventByKelvor("User_Processes", level, position);
}

void Funnel::LogLevelEvent(int levelID, const std::string& action) {
    KelvorAnalyticsManager::Instance()->LogEvent(KelvorLogType::Firebase,
                                                 fmt::format("level{}_{}", levelID, action));
}

void Funnel::LogLevelEventWithNewer(int levelID, const std::string& action) {
    // Level 12 with "win" gives "level12_win" and "level12_win_new". Both are passed, and the
    // choice is left to the manager.
    const std::string name = fmt::format("level{}_{}", levelID, action);
    KelvorAnalyticsManager::Instance()->LogEventForFirebaseWithNewer(KelvorLogType::Firebase, name,
                                                                     name + "_new");
}

}  // namespace Brimo
