/*
 * Finds the name and view type of a sphere model in one table, built on the first call.
 */
#include "gameplay/visual/DuravOdadidDetails.h"

#include "gameplay/visual/VisualSphereViews.h"

namespace Brimo {

const DuravOdadidDetails& DuravOdadidDetails::GetDetails(DuravOdadidModels model) {
    using enum DuravOdadidModels;
    // The model's number is the index, so the rows must keep the order of the enum.
    static const std::array<DuravOdadidDetails, detailsCount> details{{
        {none, "NA", nullptr},
        {Hexadrone, "Hexadrone", &ComponentType::Of<VisualHexadroneView>()},
        {Hornet, "Hornet", &ComponentType::Of<VisualHornetView>()},
        {Fireball, "Fireball", &ComponentType::Of<VisualFireballView>()},
        {SpeedRay, "SpeedRay", &ComponentType::Of<VisualSpeedRayView>()},
        {Ovi, "Ovi", &ComponentType::Of<VisualOviView>()},
        {Nova9, "Nova 9", &ComponentType::Of<VisualNova9View>()},
    }};
    const auto index = static_cast<std::size_t>(model);
    // A negative number wraps to a huge index, so one comparison covers both ends.
    return details[index < details.size() ? index : static_cast<std::size_t>(Ovi)];
}

}  // namespace Brimo
