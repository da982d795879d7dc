#pragma once

#include <array>

#include "engine/scene/GameObject.h"

namespace Brimo {

struct URLSchemes {
    std::string_view UrlName;
    std::string_view URLScheme;
};

/// The place for promoting the publisher's other games. It survives scene loads.
class KelvorCross : public Component {
public:
    /// The schemes by which the publisher's apps open each other. This edition knows only itself.
    static constexpr std::array<URLSchemes, 1> knownApps{{{"Brimo Trail", "brimotrail"}}};

private:
    void OnWake() override { GetGameObject().SurviveSceneLoads(); }
};

}  // namespace Brimo
