#include "foundation/GameCommon.h"

#include <array>

#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameConfig.h"
#include "foundation/time/TimeUtils.h"

namespace Brimo::GameCommon {
namespace {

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

}  // namespace

std::string CheckPlayerName(std::string_view currentPlayerName) {
    std::string name(Strings::Trim(currentPlayerName));
    if (name.empty() || name == defaultLocalUserName) name = playerNameDefault;
    if (name == playerNameDefault && signedInUserName) name = signedInUserName().value_or(name);
    return std::string(Strings::Left(name, playerNameMaxLength));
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
    const float intensity = Math::SqrLength(collision.relativeVelocity + sphereRigidBody.GetVelocity()) *
                            intensityPerSquaredSpeed;
    const bool isSoft = collision.gameObject && collision.gameObject->tag == "LowCollision";
    return isSoft ? intensity * lowCollisionFactor : intensity;
}

std::string FormatGameTime(int timeInMilliseconds, bool showZeroTime, int thousandsSize) {
    if (timeInMilliseconds <= 0 && !showZeroTime) return "--:--";
    std::string text;
    WriteGameTime(text, timeInMilliseconds, thousandsSize);
    return text;
}

void WriteGameTime(std::string& text, int timeInMilliseconds, int thousandsSize) {
    const int time = std::max(timeInMilliseconds, 0);
    text.clear();
    fmt::format_to(std::back_inserter(text), "{}:{:02}<size={}%>.{:03}</size>", time / 60000,
                   time / 1000 % 60, thousandsSize, time % 1000);
}

std::string FormatTime(float timeInSeconds, bool alwaysShowHours, bool alwaysShowMinutes) {
    if (timeInSeconds <= 0.0f) return "";
    int hours, minutes, seconds, hundreds;
    TimeUtils::GetIndividualValuesForTime(timeInSeconds, hours, minutes, seconds, hundreds);
    if (hours > 0 || alwaysShowHours) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    if (minutes > 0 || alwaysShowMinutes) return fmt::format("{}:{:02}", minutes, seconds);
    return std::to_string(seconds);
}

int GetGameTimeDifference(int timeInMilliseconds1, int timeInMilliseconds2) {
    return std::abs(timeInMilliseconds1 - timeInMilliseconds2);
}

}  // namespace Brimo::GameCommon
