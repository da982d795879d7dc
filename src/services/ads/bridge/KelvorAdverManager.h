/*
 * Declares the events through which the native ad side reports to the game, grouped by banner,
 * interstitial, native ad, rewarded video and general data. The events are static, so a listener
 * can be added without an instance; the instance serves as the receiver that Receive is called on.
 * KelvorSDKAdapter listens to some of them and turns them into load results and show statuses.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Receives the native bridge's messages, each a method name and a text, and raises the event of that name.
class KelvorAdverManager : public Component {
public:
    using Message = Event<const std::string&>;

    // Of the banner events, KelvorSDKAdapter listens to the loaded and failed-to-load ones; the
    // loaded one also makes its IsReadyBanner true.
    static inline Message onSetBannerListener_onAdLoaded;
    static inline Message onSetBannerListener_onAdFailedToLoad;
    static inline Message onSetBannerListener_onAdOpened;
    static inline Message onSetBannerListener_onAdLeftApplication;
    static inline Message onSetBannerListener_onAdClosed;
    static inline Message onSetBannerListener_onClick;
    static inline Message onSetBannerListener_onRequestAd;
    static inline Message onSetBannerListener_onReadyAd;
    static inline Message onSetBannerListener_onShowFailed;
    static inline Message onSetBannerListener_onShowSuccess;

    // An interstitial's load answers with onAdLoaded or onAdFailedToLoad. Its show is followed
    // through onAdOpened, onAdClosed and onShowFailed, which become SHOW, CLOSE and FAIL.
    static inline Message onSetInterstitialListener_onAdLoaded;
    static inline Message onSetInterstitialListener_onAdFailedToLoad;
    static inline Message onSetInterstitialListener_onAdOpened;
    static inline Message onSetInterstitialListener_onAdLeftApplication;
    static inline Message onSetInterstitialListener_onAdClosed;
    static inline Message onSetInterstitialListener_onClick;
    static inline Message onSetInterstitialListener_onRequestAd;
    static inline Message onSetInterstitialListener_onReadyAd;
    static inline Message onSetInterstitialListener_onShowFailed;
    static inline Message onSetInterstitialListener_onShowSuccess;

    static inline Message onSetNativeListener_onAdLoaded;
    static inline Message onSetNativeListener_onAdFailedToLoad;
    static inline Message onSetNativeListener_onAdOpened;
    static inline Message onSetNativeListener_onAdLeftApplication;
    static inline Message onSetNativeListener_onAdClosed;
    static inline Message onSetNativeListener_onClick;
    static inline Message onSetNativeListener_onRequestAd;
    static inline Message onSetNativeListener_onReadyAd;
    static inline Message onSetNativeListener_onShowFailed;
    static inline Message onSetNativeListener_onShowSuccess;

    static inline Message onSetRewardListener_onRewarded;
    static inline Message onSetRewardListener_onRewardedVideoAdLeftApplication;
    // This event decides the reward in KelvorSDKAdapter: a text of "1" means earned. The adapter
    // doesn't listen to onRewarded, so raising that alone pays nothing out through it.
    static inline Message onSetRewardListener_onRewardedVideoAdClosed;
    static inline Message onSetRewardListener_onRewardedVideoAdFailedToLoad;
    static inline Message onSetRewardListener_onRewardedVideoAdLoaded;
    static inline Message onSetRewardListener_onRewardedVideoAdOpened;
    static inline Message onSetRewardListener_onRewardedVideoStarted;
    static inline Message onSetRewardListener_onRewardedVideoCompleted;
    static inline Message onSetRewardListener_onRewardedVideoClickAd;
    static inline Message onSetRewardListener_onRewardedReadyAd;
    static inline Message onSetRewardListener_onRewardedVideoAdOpenFailed;

    static inline Message onReceiveSettingData;
    // The text holds online parameters, which KelvorSDKAdapter passes on to StaticOnlineParams.
    static inline Message onReceiveExtraData;

    /// Made on first use; it survives scene loads. Unset in edit mode.
    static Ref<KelvorAdverManager> Instance();

    /// "setRewardListener_onRewarded" raises `onSetRewardListener_onRewarded`.
    void Receive(std::string_view method, const std::string& text = "") const;
};

}  // namespace Brimo
