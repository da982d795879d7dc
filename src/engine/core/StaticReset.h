#pragma once

#include <functional>

namespace Brimo {

/// Puts statics back to how the process started, whenever an `Engine` ends. Statics outlive a scene
/// reload; this is what lets a test start the game twice. Define one in the .cpp file, below the statics:
///
///     const StaticReset reset(Shop::visits, Shop::lastOffer);
///     const StaticReset reset([] { cache.clear(); });
class StaticReset {
public:
    explicit StaticReset(std::function<void()> reset);

    template <class... Values>
    explicit StaticReset(Values&... statics)
        : StaticReset(
              std::function<void()>([&statics..., ... initial = statics] { ((statics = initial), ...); })) {}

    StaticReset(const StaticReset&) = delete;

    static void ResetAll();

private:
    std::function<void()> reset;
    const StaticReset* next;
};

}  // namespace Brimo
