#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brimo {

class Rigidbody;
struct Collision;

/// Small rules and formats that the whole game shares.
namespace GameCommon {

inline constexpr std::string_view playerNameDefault = "PlayerName";
inline constexpr int playerNameMaxLength = 15;
/// What the platform calls a local user who has no account.
inline constexpr std::string_view defaultLocalUserName = "Uninitialized";

inline constexpr std::string_view codeUSD = "USD", symbolUSD = "$";
inline constexpr std::string_view codeEUR = "EUR", symbolEUR = "€";
inline constexpr std::string_view codeGBP = "GBP", symbolGBP = "£";
inline constexpr std::string_view codeJPY = "JPY", symbolJPY = "¥";

/// Set by the platform sign-in: gives the user's name, or nothing while nobody is signed in.
inline std::function<std::optional<std::string>()> signedInUserName;

/// What keeps a name from being shown as it stands, wherever it goes.
enum class PlayerNameFault { None, HiddenCharacter, TooLong, NothingVisible };
/// The one rule for names, which the game server holds them to too. Leaderboards and ghosts show a name
/// whole, so one must fit where the game shows it, and say only what it seems to: at most 15 characters, none
/// of them hidden anywhere in it (a control, text direction, zero-width, filler, format or tag character, a
/// line break or a noncharacter), and one at least that shows. An empty name names no one, and passes.
PlayerNameFault FindPlayerNameFault(std::string_view name);
/// For a name that no one can be asked about: without its hidden characters and cut to 15 characters, or the
/// default name when no character of what is left shows. It passes the rule.
std::string FitPlayerName(std::string_view name);
/// A name fit to show: the name trimmed and fitted, the signed-in user's in place of none.
std::string CheckPlayerName(std::string_view currentPlayerName);
/// Empty for an unknown code.
std::string GetCurrencySymbol(std::string_view isoCurrencyCode);
std::string GetEnvironmentShortName(int environment);
std::string GetEnvironmentFullName(int environment);

/// From a sphere's 0..1 values to what the physics uses.
float GetPhysicalTopSpeed(float topSpeedValue);
float GetPhysicalHandling(float handlingValue);
float GetPhysicalMaxTopSpeed();
/// How hard the sphere was hit; scales the camera shake and the particles.
float CalculateSphereCollisionIntensity(const Collision& collision, const Rigidbody& sphereRigidBody);

/// Every sphere is drawn with its best parts.
inline constexpr int highestVisualLevel = 5;
constexpr int GetVisualWheelLevel(int /*levelTopSpeed*/) {
    return highestVisualLevel;
}
constexpr int GetVisualBodyLevel(int /*levelHandling*/) {
    return highestVisualLevel;
}
constexpr int GetVisualCoreLevel(int /*levelEnergy*/) {
    return highestVisualLevel;
}

/// A run time as rich text, its thousandths at `thousandsSize` percent: "1:05<size=80%>.123</size>".
std::string FormatGameTime(int timeInMilliseconds, bool showZeroTime, int thousandsSize);
/// The same, with zero shown, into a string whose memory is used again.
void WriteGameTime(std::string& text, int timeInMilliseconds, int thousandsSize);
/// A countdown: "1:02:05", "1:15" or "5". Empty once it has run out.
std::string FormatTime(float timeInSeconds, bool alwaysShowHours, bool alwaysShowMinutes);
int GetGameTimeDifference(int timeInMilliseconds1, int timeInMilliseconds2);

}  // namespace GameCommon
}  // namespace Brimo
