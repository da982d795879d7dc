/*
 * Plays the part of an ad network by answering the bridge's method names and sending listener
 * events to the ad manager. Loading and showing return an empty value, and their results arrive
 * through Send: a load's after a short delay, a show's at once if it fails, or else as an opened
 * event and, when the panel closes, a closed one. Showing uses up the loaded ad, so each show
 * needs a load before it.
 */
#include "standins/PlaceholderAds.h"

#include "engine/platform/Settings.h"
#include "engine/tween/Tween.h"
#include "services/ads/bridge/KelvorAdverManager.h"
#include "standins/StandInPanel.h"

namespace Brimo {
namespace {

constexpr float loadSeconds = 0.1f;

void Send(std::string_view method, const std::string& text = "") {
    KelvorAdverManager::Instance()->Receive(method, text);
}

}  // namespace

INativeAdBridge::Value PlaceholderAds::Call(const std::string& method, const std::vector<Value>&) {
    if (method == "isReadyInterstitial") return hasInterstitial;
    if (method == "isReady") return hasVideo;
    if (method == "loadInterstitial") LoadInterstitial();
    if (method == "loadReward") LoadVideo();
    if (method == "showInterstitial") ShowInterstitial();
    if (method == "showReward") ShowVideo();
    return {};
}

void PlaceholderAds::LoadInterstitial() {
    Tween::DelayedCall(this, TweenClock::Unscaled, loadSeconds, [this] {
        // Both outcomes are reported, so with the setting off the load is still answered, as a
        // failure.
        hasInterstitial = Settings::GetBool("placeholderInterstitials");
        hasInterstitial ? Send("setInterstitialListener_onAdLoaded")
                        : Send("setInterstitialListener_onAdFailedToLoad", "no fill");
    });
}

void PlaceholderAds::LoadVideo() {
    Tween::DelayedCall(this, TweenClock::Unscaled, loadSeconds, [this] {
        hasVideo = true;
        Send("setRewardListener_onRewardedVideoAdLoaded");
    });
}

void PlaceholderAds::ShowInterstitial() {
    // The flag is cleared even when an open panel makes the show fail, so a new load is needed
    // then too.
    if (!std::exchange(hasInterstitial, false) || StandInPanel::Live())
        return Send("setInterstitialListener_onShowFailed");
    Send("setInterstitialListener_onAdOpened");
    StandInPanel::Show({.title = "Placeholder ad",
                        .headline = "An advertisement would be here",
                        .note = "Nothing is shown or sent",
                        .cancelLabel = "Close"},
                       [](bool) { Send("setInterstitialListener_onAdClosed"); });
}

void PlaceholderAds::ShowVideo() {
    if (!std::exchange(hasVideo, false) || StandInPanel::Live())
        return Send("setRewardListener_onRewardedVideoAdOpenFailed");
    Send("setRewardListener_onRewardedVideoAdOpened");
    // The closed event carries "1" or "0", which tells the game whether the video was watched and
    // a reward is due.
    StandInPanel::Show(
        {.title = "Placeholder video",
         .headline = "Your reward is on its way",
         .note = "Closing early gives no reward",
         .cancelLabel = "Close",
         .seconds = videoSeconds},
        [](bool isWatched) { Send("setRewardListener_onRewardedVideoAdClosed", isWatched ? "1" : "0"); });
}

}  // namespace Brimo
