#pragma once

#include <initializer_list>
#include <string>

/// The publisher's events that the run and its windows share.
namespace Brimo::Funnel {

/// An offer of a video was shown ("impression") or taken ("click").
void LogAdOffer(const std::string& offer, const std::string& position);
/// Steps of the player's way through a level, such as "fail" and "finish".
void LogLevelSteps(int levelID, std::initializer_list<const char*> positions);
/// "level<id>_<action>".
void LogLevelEvent(int levelID, const std::string& action);
/// The same, with "_new" after it in a player's first day.
void LogLevelEventWithNewer(int levelID, const std::string& action);

}  // namespace Brimo::Funnel
