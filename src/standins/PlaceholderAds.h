#pragma once

#include "engine/core/Object.h"
#include "services/ads/bridge/INativeAdBridge.h"

namespace Brimo {

/// An ad network without ads: a rewarded video is a short labelled panel. Interstitials have no cooldown in
/// the game, so none is offered unless the setting "placeholderInterstitials" is on.
class PlaceholderAds final : public Object, public INativeAdBridge {
public:
    static constexpr float videoSeconds = 5.0f;

    Value Call(const std::string& method, const std::vector<Value>& arguments) override;

private:
    void LoadInterstitial();
    void LoadVideo();
    void ShowInterstitial();
    void ShowVideo();

    bool hasInterstitial = false;
    bool hasVideo = false;
};

}  // namespace Brimo
