/*
 * Turns raw values into what the game shows or simulates: names, times, arenas, currency symbols
 * and sphere physics. CheckPlayerName strips and trims a name, then FitPlayerName cuts it and
 * tests its own result with FindPlayerNameFault. All of them lean on one table of hidden
 * characters, so a change there moves the rule and the repair together. State comes from outside:
 * the sign-in function and the GameConfig limits are read at each call.
 */
#include "foundation/GameCommon.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameConfig.h"
#include "foundation/time/TimeUtils.h"

namespace Brimo::GameCommon {
namespace {

// Arena n takes entry n - 1, so the order carries meaning: a new arena goes at the end, and
// IsEnvironment picks up the new upper bound from the size.
constexpr std::array environmentNames{"Artificial Island", "New ISS", "Arctic Station", "Desert City",
                                      "Mars Colony"};
constexpr std::pair<std::string_view, std::string_view> currencies[]{
    {codeUSD, symbolUSD}, {codeEUR, symbolEUR}, {codeGBP, symbolGBP}, {codeJPY, symbolJPY}};

constexpr float intensityPerSquaredSpeed = 0.005f;
constexpr float lowCollisionFactor = 0.25f;

const StaticReset reset([] { signedInUserName = nullptr; });

bool IsEnvironment(int environment) {
    return environment >= 1 && environment <= std::ssize(environmentNames);
}

using Range = std::pair<char32_t, char32_t>;

bool IsInAny(char32_t character, std::span<const Range> ranges) {
    return std::ranges::any_of(ranges, [character](const Range& range) {
        return range.first <= character && character <= range.second;
    });
}

/// Every character that shows nothing of itself or changes how the text around it shows: controls, marks
/// that turn the direction of the text, line breaks, zero-width characters and joiners, soft hyphens,
/// fillers, variation selectors, tags, invisible operators and other format characters, and noncharacters.
bool IsHidden(char32_t character) {
    constexpr Range hidden[]{
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
        {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
        {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    // The last two of every plane are noncharacters too.
    return (character & 0xFFFE) == 0xFFFE || IsInAny(character, hidden);
}

/// Hidden characters, and blanks, which show as room between the others. A braille cell without dots
/// shows nothing either.
bool ShowsNothing(char32_t character) {
    constexpr Range blanks[]{{0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
                             {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000}};
    return IsHidden(character) || IsInAny(character, blanks);
}

std::string WithoutHidden(std::string_view name) {
    std::string shown;
    for (std::string_view rest = name; !rest.empty();) {
        const char32_t character = Strings::TakeCharacter(rest);
        if (!IsHidden(character)) Strings::AppendCharacter(shown, character);
    }
    return shown;
}

}  // namespace

PlayerNameFault FindPlayerNameFault(std::string_view name) {
    bool showsSomething = name.empty();
    for (std::string_view rest = name; !rest.empty();) {
        const char32_t character = Strings::TakeCharacter(rest);
        // The first hidden character decides at once, even in a name that is also too long. Length
        // is tested next, so sixteen blanks report TooLong, not NothingVisible.
        if (IsHidden(character)) return PlayerNameFault::HiddenCharacter;
        showsSomething |= !ShowsNothing(character);
    }
    if (Strings::CharacterCount(name) > playerNameMaxLength) return PlayerNameFault::TooLong;
    return showsSomething ? PlayerNameFault::None : PlayerNameFault::NothingVisible;
}

std::string FitPlayerName(std::string_view name) {
    std::string fitted(Strings::Left(WithoutHidden(name), playerNameMaxLength));
    // An empty text passes the rule, so a name of hidden characters alone must be told apart from
    // one that was empty from the start: the first gives the default name, the second stays empty.
    // The rule is tested after the cut, so fifteen blanks followed by "Bob" give the default name
    // too.
    const bool isWhollyHidden = fitted.empty() && !name.empty();
    return FindPlayerNameFault(fitted) == PlayerNameFault::None && !isWhollyHidden
               ? fitted
               : std::string(playerNameDefault);
}

std::string CheckPlayerName(std::string_view currentPlayerName) {
    // Hidden characters go first, because one at the edge could keep Trim from the blanks behind
    // it: a zero-width space, a blank and "Bob" become "Bob".
    std::string name = FitPlayerName(Strings::Trim(WithoutHidden(currentPlayerName)));
    if (name.empty() || name == defaultLocalUserName) name = playerNameDefault;
    // A player who typed the default name is treated like one without a name. The function is
    // tested before the call because calling an empty std::function throws.
    if (name == playerNameDefault && signedInUserName) {
        const std::string signedIn = FitPlayerName(signedInUserName().value_or(""));
        if (!signedIn.empty()) name = signedIn;
    }
    return name;
}

std::string GetCurrencySymbol(std::string_view isoCurrencyCode) {
    for (const auto& [code, symbol] : currencies) {
        if (code == isoCurrencyCode) return std::string(symbol);
    }
    return "";
}

std::string GetEnvironmentShortName(int environment) {
    return IsEnvironment(environment) ? fmt::format("Arena {}", environment) : "unknown short name";
}

std::string GetEnvironmentFullName(int environment) {
    return IsEnvironment(environment) ? environmentNames[environment - 1] : "unknown full name";
}

// Reads the limits at each call, so a change to GameConfig counts at once: between 16 and 22, a
// value of 0.5 gives 19.
float GetPhysicalTopSpeed(float topSpeedValue) {
    return Math::Lerp(GameConfig::TOPSPEED_MIN, GameConfig::TOPSPEED_MAX, topSpeedValue);
}

float GetPhysicalHandling(float handlingValue) {
    return Math::Lerp(GameConfig::HANDLING_MIN, GameConfig::HANDLING_MAX, handlingValue);
}

float GetPhysicalMaxTopSpeed() {
    return GameConfig::TOPSPEED_MAX;
}

float CalculateSphereCollisionIntensity(const Collision& collision, const Rigidbody& sphereRigidBody) {
    // The square makes hard hits count far more: a summed velocity of length 10 gives 0.5, one of
    // 20 gives 2. A hit on an object tagged LowCollision keeps a quarter, so 0.5 becomes 0.125.
    const float intensity = Math::SqrLength(collision.relativeVelocity + sphereRigidBody.GetVelocity()) *
                            intensityPerSquaredSpeed;
    const bool isSoft = collision.gameObject && collision.gameObject->tag == "LowCollision";
    return isSoft ? intensity * lowCollisionFactor : intensity;
}

std::string FormatGameTime(int timeInMilliseconds, bool showZeroTime, int thousandsSize) {
    // Negative times get past this line only with showZeroTime, and WriteGameTime then shows them
    // as zero.
    if (timeInMilliseconds <= 0 && !showZeroTime) return "--:--";
    std::string text;
    WriteGameTime(text, timeInMilliseconds, thousandsSize);
    return text;
}

void WriteGameTime(std::string& text, int timeInMilliseconds, int thousandsSize) {
    const int time = std::max(timeInMilliseconds, 0);
    text.clear();
    // Minutes are not split into hours: 3725004 ms show as 62:05 and .004. The text is appended,
    // so without the clear above the old time would stay in front.
    fmt::format_to(std::back_inserter(text), "{}:{:02}<size={}%>.{:03}</size>", time / 60000,
                   time / 1000 % 60, thousandsSize, time % 1000);
}

std::string FormatTime(float timeInSeconds, bool alwaysShowHours, bool alwaysShowMinutes) {
    if (timeInSeconds <= 0.0f) return "";
    int hours, minutes, seconds, hundreds;
    TimeUtils::GetIndividualValuesForTime(timeInSeconds, hours, minutes, seconds, hundreds);
    // The hours flag wins over the minutes flag: 75 seconds give "0:01:15" with the first, but
    // "1:15" with the second or with neither.
    if (hours > 0 || alwaysShowHours) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    if (minutes > 0 || alwaysShowMinutes) return fmt::format("{}:{:02}", minutes, seconds);
    return std::to_string(seconds);
}

int GetGameTimeDifference(int timeInMilliseconds1, int timeInMilliseconds2) {
    return std::abs(timeInMilliseconds1 - timeInMilliseconds2);
}

}  // namespace Brimo::GameCommon
