#pragma once

#include <string>

#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

struct ComponentType;

/// What is known of a sphere model.
struct DuravOdadidDetails {
    static constexpr int detailsCount = 7;

    DuravOdadidModels model;
    std::string name;               ///< As the player reads it.
    const ComponentType* viewType;  ///< Its `VisualSphereView`; null for `none`.

    /// A number that is no model, as a server may send, counts as Ovi.
    static const DuravOdadidDetails& GetDetails(DuravOdadidModels model);
    static const std::string& GetName(DuravOdadidModels model) { return GetDetails(model).name; }
};

}  // namespace Brimo
