#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/DateTime.h"

namespace Brimo {

/// A simulated clock that stands in for the real one while it is `active`.
namespace TimeHack {

inline constinit bool active = false;

DateTime SimulatedNow();
void Init(DateTime initialTime);
/// By whole milliseconds.
void AdvanceTime(float seconds);

}  // namespace TimeHack

namespace TimeUtils {

/// UTC.
DateTime CurrentTime();

/// Both round to hundredths first.
void SplitSeconds(float timeInSeconds, int& minutes, int& seconds, int& hundreds);
void GetIndividualValuesForTime(float timeInSeconds, int& hours, int& minutes, int& seconds, int& hundreds);
/// The hundredths alone, as two digits.
std::string GetHundreds(float timeInSeconds);
std::string GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds,
                          bool minutesWithTwoZeros);

/// A binary date holds its ticks in the low 62 bits and its kind in the top two.
float GetRemainingTimeInSeconds(std::int64_t binaryLongTime);
float GetPassedTimeInSeconds(std::int64_t binaryLongTime);

}  // namespace TimeUtils
}  // namespace Brimo
