/*
 * Splits and formats durations, and measures the time to or from a stored date. CurrentTime
 * chooses between the real clock and the simulated one, so the passed and remaining times follow
 * the simulation while it is active. The formatting functions share one rounding to hundredths,
 * from which the split values are taken.
 */
#include "foundation/time/TimeUtils.h"

#include <fmt/core.h>

#include "engine/core/StaticReset.h"
#include "foundation/util/FloatExtensions.h"

namespace Brimo {
namespace {

constexpr std::int64_t ticksMask = (std::int64_t{1} << 62) - 1;

DateTime simulatedNow;
const StaticReset reset(TimeHack::active, simulatedNow);

float HundredthsOf(float rounded) {
    return (rounded - std::trunc(rounded)) * 100.0f;
}

}  // namespace

DateTime TimeHack::SimulatedNow() {
    return simulatedNow;
}

void TimeHack::Init(DateTime initialTime) {
    simulatedNow = initialTime;
}

void TimeHack::AdvanceTime(float seconds) {
    // Converts to whole milliseconds, dropping the rest, and then to ticks: 0.0167 s moves the
    // clock by 16 ms.
    simulatedNow.ticks += Math::TruncateToInt(seconds * 1000.0f) * (DateTime::ticksPerSecond / 1000);
}

namespace TimeUtils {

DateTime CurrentTime() {
    return TimeHack::active ? simulatedNow : DateTime::UtcNow();
}

void SplitSeconds(float timeInSeconds, int& minutes, int& seconds, int& hundreds) {
    // Rounding before the split lets a carry reach the minutes: 59.999 becomes 60.00 and so 1
    // minute 0 seconds, not 59 seconds and 100 hundredths.
    const float rounded = Round_(timeInSeconds, 2);
    minutes = Math::FloorToInt(rounded) / 60;
    seconds = Math::FloorToInt(rounded) % 60;
    hundreds = Math::TruncateToInt(HundredthsOf(rounded));
}

void GetIndividualValuesForTime(float timeInSeconds, int& hours, int& minutes, int& seconds, int& hundreds) {
    SplitSeconds(timeInSeconds, minutes, seconds, hundreds);
    // SplitSeconds does not cap the minutes: 3725 s arrives as 62 minutes and leaves as 1 hour and
    // 2 minutes.
    hours = minutes / 60;
    minutes %= 60;
}

std::string GetHundreds(float timeInSeconds) {
    return fmt::format("{:02}", Math::RoundToInt(HundredthsOf(Round_(timeInSeconds, 2))));
}

std::string GetTimeString(float timeInSeconds, bool includeHours, bool includeHundreds,
                          bool minutesWithTwoZeros) {
    int hours, minutes, seconds, hundreds;
    GetIndividualValuesForTime(timeInSeconds, hours, minutes, seconds, hundreds);
    std::string text = includeHours ? fmt::format("{}:", hours) : "";
    // The inner braces take the width of the minutes from the argument after them: 65 s gives
    // "01:05" with two and "1:05" with one.
    text += fmt::format("{:0{}}:{:02}", minutes, minutesWithTwoZeros ? 2 : 1, seconds);
    if (includeHundreds) text += fmt::format(".{:02}", hundreds);
    return text;
}

float GetRemainingTimeInSeconds(std::int64_t binaryLongTime) {
    // Positive while the date lies ahead, and negative once it has passed.
    return -GetPassedTimeInSeconds(binaryLongTime);
}

float GetPassedTimeInSeconds(std::int64_t binaryLongTime) {
    // The mask strips the kind bits, which would otherwise count as a huge number of ticks.
    return static_cast<float>(CurrentTime().SecondsSince({binaryLongTime & ticksMask}));
}

}  // namespace TimeUtils
}  // namespace Brimo
