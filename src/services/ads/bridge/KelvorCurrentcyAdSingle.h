/*
 * Gives the native ad bridge's by-name calls a typed C++ face. Each public method forwards its
 * arguments under its own name, through Call when no answer is needed and through Ask when one is.
 * The class keeps no state: the bridge is looked up in PlatformServices on every call, so one that
 * is installed later is picked up at once. Load and show results don't come back from here but as
 * messages to KelvorAdverManager.
 */
#pragma once

#include "services/PlatformServices.h"
#include "services/ads/bridge/INativeAdBridge.h"

namespace Brimo {

/// The native bridge's methods with their types. Without a bridge they do nothing and nothing is ready.
class KelvorCurrentcyAdSingle {
public:
    using Text = const std::string&;

    static void init(Text kelvorAppID, Text userType, Text unitName) {
        Call("init", kelvorAppID, userType, unitName);
    }
    static void initBanner(Text unitName, int position) { Call("initBanner", unitName, position); }
    static void initInterstitial(Text unitName) { Call("initInterstitial", unitName); }
    static void initReward(Text unitName) { Call("initReward", unitName); }
    static void initNative(Text unitName) { Call("initNative", unitName); }
    static void setBannerListener(Text unitName) { Call("setBannerListener", unitName); }
    static void setInterstitialListener(Text unitName) { Call("setInterstitialListener", unitName); }
    static void setRewardListener(Text unitName) { Call("setRewardListener", unitName); }
    static void setNativeListener(Text unitName) { Call("setNativeListener", unitName); }

    static void loadBanner(int direction, Text unitName, Text postion) {
        Call("loadBanner", direction, unitName, postion);
    }
    static void loadInterstitial(Text unitName) { Call("loadInterstitial", unitName); }
    static void loadReward(Text unitName) { Call("loadReward", unitName); }
    static void loadNative(Text unitName) { Call("loadNative", unitName); }
    static bool isReadyInterstitial(Text unitName) { return Ask<bool>("isReadyInterstitial", unitName); }
    // The rewarded video's query, although its name, unlike the other three, doesn't say which
    // kind of ad it asks about.
    static bool isReady(Text unitName) { return Ask<bool>("isReady", unitName); }
    static bool isReadyBanner(Text unitName) { return Ask<bool>("isReadyBanner", unitName); }
    static bool isReadyNative(Text unitName) { return Ask<bool>("isReadyNative", unitName); }

    static void showInterstitial(Text unitName) { Call("showInterstitial", unitName); }
    static void showReward(Text unitName, Text eventPosition) { Call("showReward", unitName, eventPosition); }
    static void showBanner(Text unitName) { Call("showBanner", unitName); }
    // The float parameters fix the type the bridge receives: whole numbers passed by a caller
    // still arrive as float, not int.
    static void showNative(Text unitName, float left, float top, float width, float height) {
        Call("showNative", unitName, left, top, width, height);
    }
    static void hideBanner() { Call("hideBanner"); }
    static void destroyBanner() { Call("destroyBanner"); }
    static void hideNative() { Call("hideNative"); }
    static void destroyNative() { Call("destroyNative"); }
    static void closeInterstitial() { Call("closeInterstitial"); }
    static void destroyInterstitial() { Call("destroyInterstitial"); }
    static void destroyReward() { Call("destroyReward"); }

    static void kelvorEventLog(Text eventSort, Text eventType, Text eventPosition, Text eventExtra) {
        Call("kelvorEventLog", eventSort, eventType, eventPosition, eventExtra);
    }
    // Despite the names, this call and the next send data out to the native side.
    static void ReceiveAdJustData(Text adJustJson) { Call("ReceiveAdJustData", adJustJson); }
    static void ReceiveGameGroupId(Text cGroupId) { Call("ReceiveGameGroupId", cGroupId); }
    // Without a bridge, or if the answer isn't a string, the result is an empty string.
    static std::string GetDeviceID() { return Ask<std::string>("GetDeviceID"); }

private:
    // The arguments are packed in order into a vector of Value, so each must be of a type that
    // Value can hold. Without a bridge the result is the empty alternative, which Ask turns into a
    // default.
    template <class... Args>
    static INativeAdBridge::Value Call(Text method, const Args&... arguments) {
        const auto& bridge = PlatformServices::Get().adBridge;
        return bridge ? bridge->Call(method, {arguments...}) : INativeAdBridge::Value();
    }

    // The answer must hold exactly the type asked for; nothing is converted. If isReady were
    // answered with the int 1 instead of the bool true, the result would be false.
    template <class Result, class... Args>
    static Result Ask(Text method, const Args&... arguments) {
        const INativeAdBridge::Value answer = Call(method, arguments...);
        return std::holds_alternative<Result>(answer) ? std::get<Result>(answer) : Result();
    }
};

}  // namespace Brimo
