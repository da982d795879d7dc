/*
 * Declares a shared adapter for four ad formats, each with a load request that takes a bool
 * callback. Interstitials and videos also take a status callback when shown, while banners and
 * native ads are shown without one.
 */
#pragma once

#include "services/ads/bridge/IKelvorAdInterface.h"

namespace Brimo {

/// The publisher's ad network: passes requests to the native bridge, and its messages to their callbacks.
class KelvorSDKAdapter final : public Object, public IKelvorAdInterface {
public:
    static KelvorSDKAdapter& Instance();

    void Init() override;

    void LoadBanner(Callback<bool> onLoaded) override;
    void LoadInterstitial(Callback<bool> onLoaded) override;
    void LoadVideo(Callback<bool> onLoaded) override;
    void LoadNative(Callback<bool> onLoaded) override;

    void ShowVideo(Callback<KelvorVideoStatus> onStatus) override;
    void ShowIntersitial(Callback<KelvorIntersitialStatus> onStatus) override;
    void ShowBanner() override;
    void ShowNative() override;
    void ShowNative(float x, float y, float width, float height) override;
    void RemoveBanner(bool _clean) override;
    void RemoveNative(bool _isClean) override;

    bool IsReadyVideo() const override;
    bool IsReadyIntersitial(const std::string& _interId) const override;
    bool IsReadyBanner() const override;
    bool IsReadyNative() const override;

private:
    void ListenToLoads();
    void ListenToShows();
    // Being const, this can read m_videoShowCallback but cannot clear or replace it.
    void OnVideoClosed(const std::string& text) const;

    bool m_bannerHasShowed = false;
    bool m_bannerLoaded = false;
    // There is one slot per format, so each format has room for a single load callback at a time.
    Callback<bool> m_bannerLoadCallback;
    Callback<bool> m_intersitialLoadCallback;
    Callback<bool> m_videoLoadCallback;
    Callback<bool> m_nativeLoadCallback;
    Callback<KelvorIntersitialStatus> m_intersitialShowCallback;
    Callback<KelvorVideoStatus> m_videoShowCallback;
};

}  // namespace Brimo
