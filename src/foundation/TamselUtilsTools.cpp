/*
 * Gathers small helpers around the publisher's switches: gated logs, the stored count of skip
 * items, popups, JSON lookups, durations and hashes. The two JSON readers share ParseMember and
 * the two duration formats share SplitDuration, so bad input is dealt with in one place for each
 * pair. The popup callback and the switches are shared state that outside code sets, while the
 * item count lives in the preferences.
 */
#include "foundation/TamselUtilsTools.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/text/Localization.h"

namespace Brimo::TamselUtilsTools {
namespace {

constexpr std::string_view constant = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Part of every result of StringToHashValue: another seed gives other hashes for the same text.
constexpr std::uint32_t stringHashSeed = 0x42726d6f;

const StaticReset reset(isDebug, isFinishHigherThan4, reviewLevel, isEnteredHome, canGo2NextFirstFlag,
                        FreeCoinNoClickCount, DeathsCount01, DeathsCount02);
const StaticReset resetPopup([] { showPopup = nullptr; });

void ShowTerm(const std::string& term) {
    const std::string text = Localization::Translate(term);
    showPopup ? showPopup(text) : Log::Info(text);
}

std::string ParseMember(std::string_view json, std::initializer_list<std::string> path,
                        const std::string& defaultValue) {
    try {
        const Json::Value root = Json::Parse(json);
        const Json::Value* value = &root;
        // Walks by pointer into `root`, so no subtree is copied. A missing member, or a step into
        // something that is not an object, throws and ends in the default value.
        for (const std::string& member : path) value = &value->at(member);
        // A string comes back without its quotes, anything else as JSON text: the number 5 gives
        // "5".
        return value->is_string() ? value->get<std::string>() : Json::Print(*value);
    } catch (const std::exception& error) {
        Log::Info("[ParseJsonParamData Error] : {}", error.what());
        return defaultValue;
    }
}

/// Days, hours, minutes and seconds.
std::array<std::int64_t, 4> SplitDuration(std::string_view secondTime) {
    // Text that is no number counts as zero, and so does a negative time. 93784 splits into 1 day,
    // 2 hours, 3 minutes and 4 seconds.
    const std::int64_t seconds = std::max<std::int64_t>(Strings::ParseInt64(secondTime).value_or(0), 0);
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

}  // namespace

void MyDebug(std::string_view text) {
    if (isDebug) Log::Info("[Tamsel] {}", text);
}

void MyErrorDebug(std::string_view text) {
    if (isDebug) Log::Error(text);
}

int GetNextSpawnCoinsNum() {
    return UserPrefs::GetInt(nextSpawnCoinsKey, 0);
}

void AddNextSpawnCoinsNum(bool isAdd) {
    UserPrefs::SetInt(nextSpawnCoinsKey, Math::TruncateToInt(GetNextSpawnCoinsNum() + (isAdd ? 1.0 : -1.0)));
    UserPrefs::Save();
}

void ShowPopViewWithVideoFailed() {
    ShowTerm("RewardBreak");
}

void ShowPopViewWithVideoNotReady() {
    ShowTerm("RewardNotReady");
}

std::string ParseJsonParamDataWithNoExtra(std::string_view onlineStr, const std::string& key,
                                          const std::string& defaultValue) {
    return ParseMember(onlineStr, {key}, defaultValue);
}

std::string ParseJsonParamData(std::string_view onlineStr, const std::string& key,
                               const std::string& defaultValue) {
    // From {"extra":{"level":3}} the key "level" gives "3"; without "extra" the default is
    // returned.
    return ParseMember(onlineStr, {"extra", key}, defaultValue);
}

bool DoubleEqual(double a, double b) {
    return std::abs(a - b) < 0.000001;
}

bool FloatEqual(float a, float b) {
    // The tolerance does not grow with the values: from 16 up, neighbouring floats are already
    // further apart than it, so only identical ones count as equal.
    return DoubleEqual(a - b, 0.0);
}

std::string formatDateTime(std::string_view secondTime) {
    constexpr std::array units{"天", "小时", "分钟", "秒"};
    const auto amounts = SplitDuration(secondTime);
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Once a unit is written, the smaller ones follow even at zero, and seconds are always
        // written: 3600 gives "1小时0分钟0秒", 0 gives "0秒".
        if (!text.empty() || amounts[i] > 0 || i + 1 == units.size())
            text += std::to_string(amounts[i]) + units[i];
    }
    return text;
}

std::string formatDateTimeSplitDot(std::string_view secondTime) {
    const auto [days, hours, minutes, seconds] = SplitDuration(secondTime);
    if (days > 0) return fmt::format("{}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    // Minutes stay even at zero, so 5 seconds give "0:05".
    return fmt::format("{}:{:02}", minutes, seconds);
}

std::string GenerateRandomNumber(int Length) {
    std::string text;
    for (int i = 0; i < Length; ++i)
        text += constant[Random::Shared().Range(0, static_cast<int>(constant.size()))];
    return text;
}

std::string GetChecksum(std::string_view text) {
    // Unsigned, so an overflow wraps by definition. The factor makes the order count: "ab" gives
    // 97 * 31 + 98 = 3105, "ba" gives 3135.
    std::uint32_t sum = 0;
    while (!text.empty()) sum = sum * 31 + Strings::TakeCharacter(text);
    return std::to_string(sum);
}

std::uint64_t MakeHashValue(std::span<const std::uint8_t> key, std::uint32_t seed) {
    constexpr std::uint32_t multiplier = 0x5bd1e995;
    const auto littleEndian = [](std::span<const std::uint8_t> bytes) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) word |= std::uint32_t{bytes[i]} << 8 * i;
        return word;
    };

    // The words go into the two halves by turns.
    std::uint32_t halves[]{seed ^ static_cast<std::uint32_t>(key.size()), 0};
    // Of a 14-byte key, words one and three go into the first half and word two into the second;
    // the last two bytes are left for the step below.
    for (int turn = 0; key.size() >= 4; turn ^= 1, key = key.subspan(4)) {
        const std::uint32_t word = littleEndian(key.first(4)) * multiplier;
        halves[turn] = (halves[turn] * multiplier) ^ ((word ^ word >> 24) * multiplier);
    }
    auto& [high, low] = halves;
    if (!key.empty()) low = (low ^ littleEndian(key)) * multiplier;

    // Each line uses the half that the line before has just changed, so their order is part of the
    // hash.
    high = (high ^ low >> 18) * multiplier;
    low = (low ^ high >> 22) * multiplier;
    high = (high ^ low >> 17) * multiplier;
    low = (low ^ high >> 19) * multiplier;
    return std::uint64_t{high} << 32 | low;
}

std::uint64_t StringToHashValue(std::string_view source) {
    // Hashes the bytes of the text, whereas GetChecksum works on whole characters.
    const std::vector<std::uint8_t> bytes(source.begin(), source.end());
    return MakeHashValue(bytes, stringHashSeed);
}

}  // namespace Brimo::TamselUtilsTools
