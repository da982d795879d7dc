#pragma once

#include "engine/core/Callback.h"
#include "services/ads/AdTypes.h"

namespace Brimo {

/// An ad network, as the ad manager uses it. Each request replaces the callback of the last of its kind.
class IKelvorAdInterface {
public:
    virtual ~IKelvorAdInterface() = default;

    virtual void Init() = 0;

    virtual void LoadBanner(Callback<bool> onLoaded) = 0;
    virtual void LoadInterstitial(Callback<bool> onLoaded) = 0;
    virtual void LoadVideo(Callback<bool> onLoaded) = 0;
    virtual void LoadNative(Callback<bool> onLoaded) = 0;

    virtual void ShowVideo(Callback<KelvorVideoStatus> onStatus) = 0;
    virtual void ShowIntersitial(Callback<KelvorIntersitialStatus> onStatus) = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowNative() = 0;
    virtual void ShowNative(float x, float y, float width, float height) = 0;
    virtual void RemoveBanner(bool _clean) = 0;
    virtual void RemoveNative(bool _isClean) = 0;

    virtual bool IsReadyVideo() const = 0;
    virtual bool IsReadyIntersitial(const std::string& _interId) const = 0;
    virtual bool IsReadyBanner() const = 0;
    virtual bool IsReadyNative() const = 0;

    // Only some networks have these.
    virtual void SetViewControllerCallback() {}
    virtual void ShowCrossPromotion(const std::string& /*url*/, Callback<> /*onShown*/,
                                    Callback<> /*onClick*/) {}
    virtual void ShowNativeCross(const std::string& /*url*/, Callback<> /*onShown*/, Callback<> /*onClick*/) {
    }
    virtual void ShowNativeCross(float /*x*/, float /*y*/, float /*width*/, float /*height*/,
                                 const std::string& /*url*/, Callback<> /*onShown*/, Callback<> /*onClick*/) {
    }
    virtual void HideNativeCross() {}
    virtual void SendUrlToAdjust(const std::string& /*url*/) {}
};

}  // namespace Brimo
