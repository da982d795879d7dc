/*
 * Lists the online parameters as compile-time pairs of remote key and default text. Three flags at
 * the top choose some of the defaults while compiling. Everything is inline constexpr, so the
 * header can be included in many places and still define each value once.
 */
#pragma once

#include <string>

namespace Brimo {

// Both members are text, even for numbers and switches; the reader does the parsing. They point to
// string literals and own nothing.
struct KelvorOnlineParam {
    const char* Key;
    const char* DefaultValue;
};

/// The publisher's online parameters. Read them through `KelvorUtils`.
namespace StaticOnlineParams {

// The flags must stand before the parameters that use them. Changing one changes a default, not
// the value that a remote text would give.
inline constexpr bool hasInterLimitFlag = true;
inline constexpr bool hasInterPatienceLimitFlag = true;
inline constexpr bool nativeAdSwitchOnFlag = false;

inline constexpr KelvorOnlineParam Intersitial_CD{"ads_inter_limit", hasInterLimitFlag ? "120" : "0"};
inline constexpr KelvorOnlineParam Intersitial_ClickCountCD_BeforeRate{"ads_inter_count_step1", "3"};
inline constexpr KelvorOnlineParam Intersitial_ClickCountCD_AfterRate{"ads_inter_count_step2", "3"};
// With the flag off, the default would be the largest 32-bit signed integer, which still parses as
// an int.
inline constexpr KelvorOnlineParam Intersitial_PatienceTime{"ads_inter_time",
                                                            hasInterPatienceLimitFlag ? "180" : "2147483647"};
inline constexpr KelvorOnlineParam CROSS_SWITCH{"cross_switch", "off"};
inline constexpr KelvorOnlineParam CROSS_URL{"cross_param", ""};
// Read as an integer and compared with the stored click count, so the default must stay numeric.
inline constexpr KelvorOnlineParam GET_MOREGAMES{"getmoregames", "1"};
inline constexpr KelvorOnlineParam Advrecovery{"Advrecovery", "7"};
inline constexpr KelvorOnlineParam InersitialAdSwitch{"inersitialAdSwitch", "on"};
// This and the next default must parse as integers, since ParseAPPOnlineParam rejects the pair if
// either does not.
inline constexpr KelvorOnlineParam DeathsCount1{"deaths_count_01", "3"};
inline constexpr KelvorOnlineParam DeathsCount2{"deaths_count_02", "5"};
inline constexpr KelvorOnlineParam NativeAdSwitch{"NativeAdSwitch", nativeAdSwitchOnFlag ? "on" : "off"};
inline constexpr KelvorOnlineParam FreeHintRetryCount{"FREE_HINT_RETRY_COUNT", "3"};
inline constexpr KelvorOnlineParam FreeSkipRetryCount{"FREE_SKIP_RETRY_COUNT", "5"};
inline constexpr KelvorOnlineParam CrossCatAdd{"cross_cat", "off"};

/// Logs every parameter's remote value.
void Init();
/// Takes the two death counts from the ad network's extra data, a JSON object. Both must be integers.
void ParseAPPOnlineParam(const std::string& extraData);

}  // namespace StaticOnlineParams
}  // namespace Brimo
