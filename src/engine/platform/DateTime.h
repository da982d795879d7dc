#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brimo {

/// A calendar date and time of day, without a zone.
struct DateTime {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    /// Units of 100 ns since the start of 1 January of the year 1.
    std::int64_t ticks = 0;

    /// The wall clock: the moment the engine started, plus its real time. It is virtual when frames are.
    static DateTime UtcNow();
    /// The same in the local time zone.
    static DateTime Now();
    /// Sets the wall clock, with UTC as the local zone, until the engine ends.
    static void SetNow(DateTime now);

    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-12-31 23:59:59".
    std::string ToString() const;
    /// With the conversions of strftime, in English.
    std::string Format(const char* pattern) const;

    /// 1..366.
    int DayOfYear() const;
    std::int64_t UnixSeconds() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Brimo
