#pragma once

#include <span>

#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

class SphereBuilder;

/// How one model's parts are shaped. Together they fill a ball of diameter 1.
struct SphereModel {
    using Shape = void (*)(SphereBuilder&);

    DuravOdadidModels model;
    Shape tire;  ///< Rolls.
    Shape body;  ///< Stays upright, like the core.
    Shape core;
    Shape innerTire = nullptr;  ///< Rolls at its own pace inside the tire.

    static std::span<const SphereModel> All();
};

}  // namespace Brimo
