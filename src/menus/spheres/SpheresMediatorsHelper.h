#pragma once

#include "economy/IEconomy.h"
#include "services/analytics/AnalyticsTypes.h"

namespace Brimo {

class SharedData;

/// What the flows that offer spheres have in common. Spheres go by index, their tier - 1.
namespace SpheresMediatorsHelper {

/// Seconds that the sphere window is open before it suggests a purchase.
inline constexpr float suggestionDelay = 0.3f;

/// The sphere just above the player's best, if the player can pay for it; otherwise -1.
int GetNextToUpgradeSphereIndex(const SharedData& shared, const IEconomy::SpheresAvailability& availability);
/// Has the window point that sphere out, if there is one, and gives it.
int SuggestSphere(const SharedData& shared);
BuyOrder GetBuyOrder(const SharedData& shared, int sphereIndex);
/// Buys the sphere, or opens the flow for a player who is short of coins.
void OnBuySphere(SharedData& shared, int sphereIndex, Callback<> OnNotEnoughCoinsContinue,
                 BuySphereSource buySphereSource, BuyOrder buyOrder, Callback<int> StartLevel);

/// Puts one sphere on display in the menu.
void ShowSphereView(const SharedData& shared, int sphereIndex);
/// Brings the menu's tier and preview in line with the selected sphere.
void UpdatePlayerSphereDisplay(const SharedData& shared);

}  // namespace SpheresMediatorsHelper

}  // namespace Brimo
