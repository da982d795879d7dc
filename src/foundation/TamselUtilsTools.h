#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

/// The publisher's switches for the flow of a run, the player's skip items, and a few helpers.
namespace Brimo::TamselUtilsTools {

/// Switches the two debug logs on.
inline constinit bool isDebug = false;
/// A level from `reviewLevel` up was finished, so the map offers the store review once.
inline constinit bool isFinishHigherThan4 = false;
inline constinit int reviewLevel = 4;
/// The map has sent its once-only start events.
inline constinit bool isEnteredHome = false;
/// Skip to the next spawnpoint when the countdown ends.
inline constinit bool canGo2NextFirstFlag = false;
/// Finish windows shown since the free coins were last clicked.
inline constinit int FreeCoinNoClickCount = 0;
/// The deaths since the last spawnpoint at which a skip is offered. Online parameters overwrite them.
inline constinit int DeathsCount01 = 3;
inline constinit int DeathsCount02 = 5;
inline constexpr const char* nextSpawnCoinsKey = "nextSpawnCoinsKey";

/// Shows a message to the player. The publisher's layer sets it; until then messages are only logged.
inline Callback<const std::string&> showPopup;

void MyDebug(std::string_view text);
void MyErrorDebug(std::string_view text);

/// The skip items that the player holds.
int GetNextSpawnCoinsNum();
/// Adds or spends one, and flushes. Callers check that there is one to spend.
void AddNextSpawnCoinsNum(bool isAdd);

void ShowPopViewWithVideoFailed();
void ShowPopViewWithVideoNotReady();

/// The member `key` of a JSON object, as text. Any failure is logged and gives `defaultValue`.
std::string ParseJsonParamDataWithNoExtra(std::string_view onlineStr, const std::string& key,
                                          const std::string& defaultValue);
/// The same inside the object's member "extra".
std::string ParseJsonParamData(std::string_view onlineStr, const std::string& key,
                               const std::string& defaultValue);

/// Less than a millionth apart.
bool DoubleEqual(double a, double b);
bool FloatEqual(float a, float b);
/// Whole seconds as "1天2小时3分钟4秒" and as "1:02:03:04", without leading units that are zero.
std::string formatDateTime(std::string_view secondTime);
std::string formatDateTimeSplitDot(std::string_view secondTime);
/// Random letters and digits.
std::string GenerateRandomNumber(int Length);
/// A 32-bit checksum of the characters, in decimal.
std::string GetChecksum(std::string_view text);
/// MurmurHash64B.
std::uint64_t MakeHashValue(std::span<const std::uint8_t> key, std::uint32_t seed);
std::uint64_t StringToHashValue(std::string_view source);

}  // namespace Brimo::TamselUtilsTools
