/*
 * Turns a method name sent by the native ad side into a C++ event. Receive looks the name up in a
 * fixed table and raises the matching static event with the message's text, which is how
 * KelvorSDKAdapter learns that an ad was loaded, shown or closed. The component itself holds no
 * state; the events belong to the class, so listeners stay registered independently of any one
 * instance.
 */
#include "services/ads/bridge/KelvorAdverManager.h"

#include "engine/core/Strings.h"
#include "services/PersistentInstance.h"

namespace Brimo {

Ref<KelvorAdverManager> KelvorAdverManager::Instance() {
    // In edit mode no object is created and the caller gets an unset Ref, so code that can run
    // there must check the result before using it.
    if (!Scene::IsEditMode()) return PersistentInstance<KelvorAdverManager>();
    Log::Warning("KelvorAdverManager creates itself when the game runs. Please remove it from the scene.");
    return {};
}

void KelvorAdverManager::Receive(std::string_view method, const std::string& text) const {
    // The rows pair a name with the address of a static event, so the table is built at compile
    // time and costs nothing per call. A new message needs both a static Message in the class and
    // a row here; without the row it ends in the warning below. The event's name is the message's
    // with "on" in front and a capital first letter.
    static constexpr std::pair<std::string_view, const Message*> messages[]{
        {"setBannerListener_onAdLoaded", &onSetBannerListener_onAdLoaded},
        {"setBannerListener_onAdFailedToLoad", &onSetBannerListener_onAdFailedToLoad},
        {"setBannerListener_onAdOpened", &onSetBannerListener_onAdOpened},
        {"setBannerListener_onAdLeftApplication", &onSetBannerListener_onAdLeftApplication},
        {"setBannerListener_onAdClosed", &onSetBannerListener_onAdClosed},
        {"setBannerListener_onClick", &onSetBannerListener_onClick},
        {"setBannerListener_onRequestAd", &onSetBannerListener_onRequestAd},
        {"setBannerListener_onReadyAd", &onSetBannerListener_onReadyAd},
        {"setBannerListener_onShowFailed", &onSetBannerListener_onShowFailed},
        {"setBannerListener_onShowSuccess", &onSetBannerListener_onShowSuccess},
        {"setInterstitialListener_onAdLoaded", &onSetInterstitialListener_onAdLoaded},
        {"setInterstitialListener_onAdFailedToLoad", &onSetInterstitialListener_onAdFailedToLoad},
        {"setInterstitialListener_onAdOpened", &onSetInterstitialListener_onAdOpened},
        {"setInterstitialListener_onAdLeftApplication", &onSetInterstitialListener_onAdLeftApplication},
        {"setInterstitialListener_onAdClosed", &onSetInterstitialListener_onAdClosed},
        {"setInterstitialListener_onClick", &onSetInterstitialListener_onClick},
        {"setInterstitialListener_onRequestAd", &onSetInterstitialListener_onRequestAd},
        {"setInterstitialListener_onReadyAd", &onSetInterstitialListener_onReadyAd},
        {"setInterstitialListener_onShowFailed", &onSetInterstitialListener_onShowFailed},
        {"setInterstitialListener_onShowSuccess", &onSetInterstitialListener_onShowSuccess},
        {"setNativeListener_onAdLoaded", &onSetNativeListener_onAdLoaded},
        {"setNativeListener_onAdFailedToLoad", &onSetNativeListener_onAdFailedToLoad},
        {"setNativeListener_onAdOpened", &onSetNativeListener_onAdOpened},
        {"setNativeListener_onAdLeftApplication", &onSetNativeListener_onAdLeftApplication},
        {"setNativeListener_onAdClosed", &onSetNativeListener_onAdClosed},
        {"setNativeListener_onClick", &onSetNativeListener_onClick},
        {"setNativeListener_onRequestAd", &onSetNativeListener_onRequestAd},
        {"setNativeListener_onReadyAd", &onSetNativeListener_onReadyAd},
        {"setNativeListener_onShowFailed", &onSetNativeListener_onShowFailed},
        {"setNativeListener_onShowSuccess", &onSetNativeListener_onShowSuccess},
        {"setRewardListener_onRewarded", &onSetRewardListener_onRewarded},
        {"setRewardListener_onRewardedVideoAdLeftApplication",
         &onSetRewardListener_onRewardedVideoAdLeftApplication},
        {"setRewardListener_onRewardedVideoAdClosed", &onSetRewardListener_onRewardedVideoAdClosed},
        {"setRewardListener_onRewardedVideoAdFailedToLoad",
         &onSetRewardListener_onRewardedVideoAdFailedToLoad},
        {"setRewardListener_onRewardedVideoAdLoaded", &onSetRewardListener_onRewardedVideoAdLoaded},
        {"setRewardListener_onRewardedVideoAdOpened", &onSetRewardListener_onRewardedVideoAdOpened},
        {"setRewardListener_onRewardedVideoStarted", &onSetRewardListener_onRewardedVideoStarted},
        {"setRewardListener_onRewardedVideoCompleted", &onSetRewardListener_onRewardedVideoCompleted},
        {"setRewardListener_onRewardedVideoClickAd", &onSetRewardListener_onRewardedVideoClickAd},
        {"setRewardListener_onRewardedReadyAd", &onSetRewardListener_onRewardedReadyAd},
        {"setRewardListener_onRewardedVideoAdOpenFailed", &onSetRewardListener_onRewardedVideoAdOpenFailed},
        {"ReceiveSettingData", &onReceiveSettingData},
        {"ReceiveExtraData", &onReceiveExtraData},
    };
    for (const auto& [name, event] : messages) {
        // The whole name must match, including case: "setBannerListener_onAdLoaded" is found,
        // while "setBannerListener_onAd" matches no row.
        if (name != method) continue;
        // Only the log line is shortened. Listeners get the full text, which matters for messages
        // that carry data, such as ReceiveExtraData.
        Log::Info("{} {}", name, Strings::Excerpt(text));
        // Names are unique in the table, so the search ends with the first match. Listeners
        // receive a reference to the text and must copy it if they need it later.
        return event->Raise(text);
    }
    // An unknown name is logged and dropped, so a native side that sends additional messages
    // doesn't disturb the game.
    Log::Warning("KelvorAdverManager has no method {}", method);
}

}  // namespace Brimo
