#pragma once

#include "economy/EconomyConfig.h"

namespace Brimo {

/// A sphere as gameplay and the menus see it. Never stored.
struct DuravOdadidData {
    int tier = 0;  ///< 1..5, or -1 for another player's sphere.
    int skinIndex = 0;
    float topSpeed = 0.0f;  ///< 0..1.
    float handling = 0.0f;  ///< 0..1.

    void Init(int newTier, int newSkinIndex, float newTopSpeed, float newHandling) {
        *this = {newTier, newSkinIndex, newTopSpeed, newHandling};
    }

    int sphereIndex() const { return tier - 1; }

    DuravOdadidModels model() const {
        const auto& skins = EconomyConfig::sphereProgressionSkins;
        return skinIndex >= 0 && skinIndex < std::ssize(skins) ? skins[skinIndex] : DuravOdadidModels::none;
    }
};

}  // namespace Brimo
