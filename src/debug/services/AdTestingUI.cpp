/*
 * Draws a menu of test buttons from a constant table and runs the action of the one pressed. The
 * table holds plain function pointers without arguments, so the placement, level or session status
 * of an action is fixed as a template argument instead.
 */
#include "debug/services/AdTestingUI.h"

#include "foundation/session/SessionManager.h"
#include "services/ads/AdController.h"

namespace Brimo {
namespace {

using enum InterstitialAdPlacement;
using enum GameSessionStatus;

/// How far the pretended player has come, during onboarding and after it.
constexpr int onboardingLevel = 1;
constexpr int laterLevel = 10;

// Receives the result of the ads that the Show actions ask for.
void InterstitialAdCallback(ShowResult result) {
    Log::Debug("Interstitial callback {}", EnumName(result));
}

template <int level>
void Ask() {
    AdController::CanShowInterstitial(FinishLevel, level);
}

// Each pair of arguments makes a function of its own: Show<FinishLevel, laterLevel> asks for a
// FinishLevel ad at level 10.
template <InterstitialAdPlacement placement, int level>
void Show() {
    AdController::ShowInterstitial(placement, &InterstitialAdCallback, level);
}

template <GameSessionStatus status>
void SetStatus() {
    SessionManager::SetSessionStatus(status);
}

// The places are in MenuButton's units, where a button is 70 wide and 10 high. Rows 11 apart, such
// as 1, 12 and 23, therefore leave a gap of 1, and the column at 72 begins 1 past the end of the
// first, at 71.
constexpr struct {
    int x;
    int y;
    const char* text;
    void (*action)();
} buttons[] = {
    {1, 1, "Can Show Interstitial Onboarding?", Ask<onboardingLevel>},
    {1, 12, "Show Interstitial FinishLevel onboarding", Show<FinishLevel, onboardingLevel>},
    {1, 23, "Can Show Interstitial?", Ask<laterLevel>},
    {1, 34, "Show Interstitial FinishLevel", Show<FinishLevel, laterLevel>},
    {1, 45, "Show Interstitial ChangeScreen onboarding", Show<ChangeScreen, onboardingLevel>},
    {1, 56, "Show Interstitial ChangeScreen", Show<ChangeScreen, laterLevel>},
    {1, 78, "Add Interstitial Delay for IAP", AdController::AddInterstitialDelayForIAP},
    {1, 89, "Set state Interstitial and Quit", SetStatus<InterstitialAd>},
    {72, 1, "Set state Interstitial and Pause", SetStatus<InterstitialAd>},
    {72, 12, "Set state Rewarded and Quit", SetStatus<RewardedAd>},
    {72, 23, "Set state IAP and Quit", SetStatus<IAP>},
    {72, 34, "Reset Delays!", AdController::ResetDelays_DEBUG},
};

}  // namespace

void AdTestingUI::DrawMenu() {
    for (const auto& button : buttons) {
        if (MenuButton(button.x, button.y, button.text)) button.action();
    }
}

}  // namespace Brimo
