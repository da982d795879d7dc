#pragma once

#include <memory>

namespace Brimo {

class IAdjust;
class IGameAnalytics;
class INativeAdBridge;
class IStoreService;
class IUmengBridge;

/// What lies outside the game: plugged in at start-up. The game does without any that is null.
struct PlatformServices {
    std::shared_ptr<IStoreService> store;
    std::shared_ptr<INativeAdBridge> adBridge;
    std::shared_ptr<IUmengBridge> umeng;
    std::shared_ptr<IGameAnalytics> gameAnalytics;
    std::shared_ptr<IAdjust> adjust;

    static PlatformServices& Get();
};

}  // namespace Brimo
