/*
 * Connects the ad manager's requests to the native bridge and the bridge's messages back to
 * callbacks. A request stores its callback in a member and then calls the bridge; the answer
 * arrives later as a KelvorAdverManager event, whose listener calls whatever that member holds by
 * then. Init has to run before any request, since it registers those listeners and sets up the ad
 * units. Interstitial, video and native readiness is asked of the bridge each time, while the
 * banner's is remembered here.
 */
#include "services/ads/bridge/KelvorSDKAdapter.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "services/StaticOnlineParams.h"
#include "services/ads/bridge/KelvorAdverManager.h"
#include "services/ads/bridge/KelvorCurrentcyAdSingle.h"

namespace Brimo {
namespace {

using Bridge = KelvorCurrentcyAdSingle;
using Receiver = KelvorAdverManager;

std::unique_ptr<KelvorSDKAdapter> instance;
// Once the instance is dropped, the next call of Instance() builds a fresh adapter, which has no
// listeners until its Init runs.
const StaticReset reset([] { instance.reset(); });

/// On `message`, logs `line` (where "{}" is the message's text) and gives `result` to whichever callback is
/// `pending` by then.
template <class Result>
void Relay(Object* owner, Receiver::Message& message, const char* line, const Callback<Result>& pending,
           Result result) {
    // The pending callback is captured by reference so that the listener sees later replacements.
    // It must therefore live as long as the listener, which holds for members of the owner. The
    // line is kept as a bare pointer and has to be a literal; one without "{}" simply ignores the
    // text.
    message.Add(owner, [line, &pending, result](const std::string& text) {
        Log::Info(fmt::format(fmt::runtime(line), Strings::Excerpt(text)));
        pending(result);
    });
}

}  // namespace

KelvorSDKAdapter& KelvorSDKAdapter::Instance() {
    if (!instance) instance = std::make_unique<KelvorSDKAdapter>();
    return *instance;
}

void KelvorSDKAdapter::Init() {
    Log::Info("android init");
    // Called for its side effect: the receiver must exist before the native side can deliver
    // messages to it.
    Receiver::Instance();
    // Listeners are added before the bridge is initialised, so a message sent during its set-up
    // already finds them.
    ListenToLoads();
    ListenToShows();
    // The log gets an excerpt, the parser the whole text.
    Receiver::onReceiveExtraData.Add(this, [](const std::string& text) {
        Log::Info("[KelvorSDKAdapter] onReceiveExtraData_ParseAppExtra. info :{}", Strings::Excerpt(text));
        StaticOnlineParams::ParseAPPOnlineParam(text);
    });

    Bridge::init(Settings::GetString("publisherAppKey"), "0", "");
    Bridge::initBanner(AdUnits::banner, 0);
    Bridge::setBannerListener(AdUnits::banner);
    Bridge::initInterstitial(AdUnits::interstitial);
    Bridge::setInterstitialListener(AdUnits::interstitial);
    Bridge::initReward(AdUnits::rewarded);
    Bridge::setRewardListener(AdUnits::rewarded);
    Bridge::initNative(AdUnits::native);
    Bridge::setNativeListener(AdUnits::native);
    Log::Info("android end");
}

void KelvorSDKAdapter::ListenToLoads() {
    Relay(this, Receiver::onSetBannerListener_onAdLoaded, "kelvor banner load succ", m_bannerLoadCallback,
          true);
    // A second listener on the same event remembers the banner for IsReadyBanner. A failed load
    // doesn't clear the flag; RemoveBanner with _clean does.
    Receiver::onSetBannerListener_onAdLoaded.Add(this, [this](const std::string&) { m_bannerLoaded = true; });
    Relay(this, Receiver::onSetBannerListener_onAdFailedToLoad, "kelvor banner load failed",
          m_bannerLoadCallback, false);
    Relay(this, Receiver::onSetInterstitialListener_onAdLoaded, "kelvor intersitial onInterstitialAdLoad",
          m_intersitialLoadCallback, true);
    // The "{}" puts the message's text, sent along with the failure, into the log.
    Relay(this, Receiver::onSetInterstitialListener_onAdFailedToLoad,
          "kelvor intersitial onInterstitialAdLoadFail{}", m_intersitialLoadCallback, false);
    Relay(this, Receiver::onSetRewardListener_onRewardedVideoAdLoaded,
          "kelvor rewardvideo onRewardedVideoAdLoaded------", m_videoLoadCallback, true);
    Relay(this, Receiver::onSetRewardListener_onRewardedVideoAdFailedToLoad,
          "kelvor rewardvideo onRewardedVideoAdLoadFail------{}", m_videoLoadCallback, false);
    Receiver::onSetNativeListener_onAdLoaded.Add(
        this, [](const std::string&) { Log::Info("kelvor native  load succ!"); });
    Receiver::onSetNativeListener_onAdFailedToLoad.Add(
        this, [](const std::string&) { Log::Info("kelvor native  load failed!"); });
}

void KelvorSDKAdapter::ListenToShows() {
    Relay(this, Receiver::onSetInterstitialListener_onAdOpened,
          "kelvor intersitial  callback onInterstitialAdShow :", m_intersitialShowCallback,
          KelvorIntersitialStatus::SHOW);
    Relay(this, Receiver::onSetInterstitialListener_onAdClosed,
          "kelvor intersitial onInterstitialAdClose :", m_intersitialShowCallback,
          KelvorIntersitialStatus::CLOSE);
    Relay(this, Receiver::onSetInterstitialListener_onShowFailed,
          "kelvor intersitial onInterstitialAdClose :", m_intersitialShowCallback,
          KelvorIntersitialStatus::FAIL);
    Relay(this, Receiver::onSetRewardListener_onRewardedVideoAdOpened,
          "kelvor rewardvideo onRewardedVideoAdOpened------", m_videoShowCallback, KelvorVideoStatus::SHOW);
    Relay(this, Receiver::onSetRewardListener_onRewardedVideoAdOpenFailed,
          "kelvor rewardvideo onRewardedVideoAdOpenFailed------", m_videoShowCallback,
          KelvorVideoStatus::FAIL);
    // Relay gives one result per message, but a closed video yields two, so this event has a
    // handler of its own.
    Receiver::onSetRewardListener_onRewardedVideoAdClosed.Add(this, &KelvorSDKAdapter::OnVideoClosed);
}

// The reward rides on the close message: "1" means that the video was watched far enough.
void KelvorSDKAdapter::OnVideoClosed(const std::string& text) const {
    // The first call may show another video, which replaces the member. The copy makes sure that
    // the second status still goes to the callback of the video that was closed.
    const Callback<KelvorVideoStatus> callback = m_videoShowCallback;
    Log::Info("kelvor rewardvideo onRewardedVideoAdPlayClosed------");
    callback(KelvorVideoStatus::CLOSE);
    // Only the exact text counts: "1" gives CLOSE and then SUCCESS, while "0" or an empty text
    // gives CLOSE and then CANCEL.
    const bool isRewarded = text == "1";
    Log::Info(isRewarded ? "kelvor rewardvideo onRewardedVideoAdLoaded------"
                         : "kelvor rewardvideo onRewardedVideoAdLoaded cancel------");
    callback(isRewarded ? KelvorVideoStatus::SUCCESS : KelvorVideoStatus::CANCEL);
}

void KelvorSDKAdapter::LoadBanner(Callback<bool> onLoaded) {
    m_bannerLoadCallback = std::move(onLoaded);
    Bridge::loadBanner(0, AdUnits::banner, "");
}

void KelvorSDKAdapter::LoadInterstitial(Callback<bool> onLoaded) {
    // Stored before the bridge is called, so that an answer arriving inside the call already
    // reaches the new callback. The other load and show requests keep the same order.
    m_intersitialLoadCallback = std::move(onLoaded);
    Log::Info("kelvor load Interstitial");
    Bridge::loadInterstitial(AdUnits::interstitial);
}

void KelvorSDKAdapter::LoadVideo(Callback<bool> onLoaded) {
    m_videoLoadCallback = std::move(onLoaded);
    Log::Info("kelvor load rewardvideo");
    Bridge::loadReward(AdUnits::rewarded);
}

void KelvorSDKAdapter::LoadNative(Callback<bool> onLoaded) {
    m_nativeLoadCallback = std::move(onLoaded);
    Bridge::loadNative(AdUnits::native);
}

void KelvorSDKAdapter::ShowVideo(Callback<KelvorVideoStatus> onStatus) {
    m_videoShowCallback = std::move(onStatus);
    Log::Info("kelvor showReward");
    Bridge::showReward(AdUnits::rewarded, "");
}

void KelvorSDKAdapter::ShowIntersitial(Callback<KelvorIntersitialStatus> onStatus) {
    m_intersitialShowCallback = std::move(onStatus);
    Bridge::showInterstitial(AdUnits::interstitial);
}

void KelvorSDKAdapter::ShowBanner() {
    // Remembered so that RemoveBanner hides only a banner that was shown.
    m_bannerHasShowed = true;
    Bridge::showBanner(AdUnits::banner);
}

void KelvorSDKAdapter::ShowNative() {
    // Without a given area, the native ad covers the whole screen from the origin.
    ShowNative(0.0f, 0.0f, Screen::Size().x, Screen::Size().y);
}

void KelvorSDKAdapter::ShowNative(float x, float y, float width, float height) {
    Bridge::showNative(AdUnits::native, x, y, width, height);
}

void KelvorSDKAdapter::RemoveBanner(bool _clean) {
    // The exchange clears the flag as it reads it, so a second removal doesn't hide again. With
    // _clean false a loaded banner stays ready to be shown; with _clean true it is also destroyed,
    // even if it was never shown, and IsReadyBanner stays false until another load succeeds.
    if (std::exchange(m_bannerHasShowed, false)) Bridge::hideBanner();
    if (!_clean) return;
    m_bannerLoaded = false;
    Bridge::destroyBanner();
}

void KelvorSDKAdapter::RemoveNative(bool _isClean) {
    // One or the other: destroying doesn't hide first, and hiding keeps the ad.
    _isClean ? Bridge::destroyNative() : Bridge::hideNative();
}

bool KelvorSDKAdapter::IsReadyVideo() const {
    Log::Info("velkaro isReady");
    return Bridge::isReady(AdUnits::rewarded);
}

bool KelvorSDKAdapter::IsReadyIntersitial(const std::string& _interId) const {
    // The question is about the caller's unit, while loading and showing use
    // AdUnits::interstitial. The answer applies to the ad that would be shown only if that unit is
    // passed.
    return Bridge::isReadyInterstitial(_interId);
}

bool KelvorSDKAdapter::IsReadyBanner() const {
    // Answered from the flag without asking the bridge, so it reflects the last load or clean
    // removal.
    return m_bannerLoaded;
}

bool KelvorSDKAdapter::IsReadyNative() const {
    return Bridge::isReadyNative(AdUnits::native);
}

}  // namespace Brimo
