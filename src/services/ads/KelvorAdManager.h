#pragma once

#include "engine/scene/GameObject.h"
#include "services/ads/AdTypes.h"

namespace Brimo {

class IKelvorAdInterface;

/// The publisher's ad manager: keeps one interstitial and one video loaded, shows them on request with the
/// game's sound paused, and reports them to analytics. It survives scene loads.
class KelvorAdManager : public Component {
public:
    /// The level that the map opens by itself when it is next shown; 0 for none.
    static inline constinit int AutoLevelSelectecId = 0;

    static Ref<KelvorAdManager> Instance();

    /// Only the first call counts.
    void Init();
    /// The callback gets FAIL, possibly at once, or CLOSE.
    void ShowInterstitial(const std::string& _interId, Callback<KelvorIntersitialStatus> callback);
    /// Starts loading a video when none is ready.
    bool IsReadyVideo();
    /// The callback gets every status; FAIL at once when no video is ready. Removing ads keeps the videos.
    void ShowVideo(Callback<KelvorVideoStatus> _callback, KelvorVideoPlace _videoPlace);
    /// Reads again whether ads were removed.
    void RefreshVIPStatus();

private:
    static constexpr int maxRetries = 4;

    Routine LoadFirstAds();
    void LoadInterstitial();
    void OnInterstitialLoaded(bool isLoaded);
    void LoadVideo();
    void OnVideoLoaded(bool isLoaded);
    /// Takes one from `retriesLeft`, or fills it up again for the next chain when none is left.
    static bool TakeRetry(int& retriesLeft);
    void OnInterstitialStatus(KelvorIntersitialStatus status,
                              const Callback<KelvorIntersitialStatus>& callback);
    void OnVideoStatus(KelvorVideoStatus status, const KelvorVideoPlace& place);
    static void HideBanner(bool _clean);

    Ref<IKelvorAdInterface> kelvorAds;
    bool m_initialized = false;
    bool m_noAds = false;
    int m_intersRetryTimes = maxRetries;
    int m_videoRetryTimes = maxRetries;
};

}  // namespace Brimo
