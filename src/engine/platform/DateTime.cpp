/*
 * Counts time in ticks and leaves the calendar to the C library's UTC functions, reached through
 * Unix seconds. The system clock is read on first use; from then on the engine's real time is
 * added to that start, so later changes of the system clock do not show. The local zone enters as
 * an offset stored beside the start.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace Brimo {
namespace {

// From the start of the year 1 to that of 1970: 719,162 days of 86,400 seconds.
constexpr std::int64_t unixEpochSeconds = 62'135'596'800;

struct WallClock {
    // The UTC time at which `Time::RealNow()` was zero.
    DateTime utcAtStart;
    long zoneOffsetSeconds = 0;
};

constinit std::optional<WallClock> wallClock;
const StaticReset reset(wallClock);

DateTime FromUnixSeconds(std::int64_t seconds) {
    return {(seconds + unixEpochSeconds) * DateTime::ticksPerSecond};
}

const WallClock& Clock() {
    if (!wallClock) {
        const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The engine's time so far is taken off, since `UtcNow` adds it again: first asked at
        // 12:00:05, 5 seconds in, this stores 12:00:00.
        wallClock = {FromUnixSeconds(0).AddSeconds(sinceEpoch.count() - Time::RealNow()), local.tm_gmtoff};
    }
    return *wallClock;
}

std::tm ToCalendar(DateTime date) {
    const std::time_t seconds = date.UnixSeconds();
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return calendar;
}

}  // namespace

DateTime DateTime::UtcNow() {
    return Clock().utcAtStart.AddSeconds(Time::RealNow());
}

DateTime DateTime::Now() {
    return UtcNow().AddSeconds(static_cast<double>(Clock().zoneOffsetSeconds));
}

void DateTime::SetNow(DateTime now) {
    wallClock = {now.AddSeconds(-Time::RealNow())};
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    // The C calendar counts months from 0 and years from 1900, so December 2026 is 11 and 126.
    // `timegm` carries what is out of range: 32 January becomes 1 February.
    std::tm calendar{second, minute, hour, day, month - 1, year - 1900};
    return FromUnixSeconds(timegm(&calendar));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::tm calendar{};
    // `strptime` needs a terminating zero, which a string view need not have, hence the copy.
    if (!strptime(std::string(text).c_str(), "%Y-%m-%d %H:%M:%S", &calendar)) return std::nullopt;
    // A day such as 2026-02-30 is carried to 2 March here, so writing the date back gives another
    // text than the one read.
    const DateTime date = FromUnixSeconds(timegm(&calendar));
    // Refuses trailing text and days that do not exist.
    return date.ToString() == text ? std::optional(date) : std::nullopt;
}

std::string DateTime::ToString() const {
    // The year is written apart to give it four digits, as in 0987; `Parse` compares with this
    // text.
    return fmt::format("{:04}{}", ToCalendar(*this).tm_year + 1900, Format("-%m-%d %H:%M:%S"));
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm calendar = ToCalendar(*this);
    std::array<char, 128> text;
    // A result that does not fit the buffer counts as 0 characters and gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

int DateTime::DayOfYear() const {
    return ToCalendar(*this).tm_yday + 1;
}

std::int64_t DateTime::UnixSeconds() const {
    return ticks / ticksPerSecond - unixEpochSeconds;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick: 0.1 seconds are 1,000,000 ticks.
    return {ticks + std::llround(seconds * ticksPerSecond)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond;
}

}  // namespace Brimo
