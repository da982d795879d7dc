#pragma once

#include <string>

namespace Brimo {

enum class InterstitialAdPlacement { FinishLevel, Respawn, ChangeScreen, MainScene };
enum class RewardedAdPlacement { NotEnoughCoins };
enum class ShowResult { Failed, Skipped, Finished };

enum class KelvorIntersitialStatus { SHOW, FAIL, CLOSE };
/// A video that plays reports SHOW, then CLOSE, then SUCCESS (the reward is earned) or CANCEL.
enum class KelvorVideoStatus { SUCCESS, FAIL, CANCEL, SHOW, CLOSE };

/// Where a video is offered, as the names of its analytics events begin.
struct KelvorVideoPlace {
    std::string ClickPlace;
    std::string ShowPlace = ClickPlace;
    std::string RewardPlace = ClickPlace;
};

namespace AdUnits {
inline constexpr const char* banner = "";
inline constexpr const char* interstitial = "VelkaroIV";
inline constexpr const char* rewarded = "VelkaroRV";
inline constexpr const char* native = "VelkaroNA";
}  // namespace AdUnits

}  // namespace Brimo
