#pragma once

#include <span>

#include "gameplay/visual/VisualSphereGameController.h"
#include "gameplay/visual/VisualSphereGarageController.h"

namespace Brimo {

/// Builds visual spheres and hands them to a run or to the menus.
class SphereManager {
public:
    /// Builds the player's views, hidden, one for each skin index.
    void InitSphereViews(std::span<const DuravOdadidModels> models);
    /// Throws for an index without a view.
    VisualSphereView& GetSphereView(int sphereIndex) const { return *sphereViews.at(sphereIndex); }
    void DeactivateAllSphereViews();

    /// A new, hidden view. Anything but the six models gives an Ovi.
    static VisualSphereView& CreateVisualSphere(DuravOdadidModels model, bool isGhost,
                                                const std::string& playerName = {});
    // These two destroy the controller that the view had.
    static VisualSphereGameController& PrepareForGame(VisualSphereView& sphereView);
    static VisualSphereGarageController& PrepareForGarage(VisualSphereView& sphereView, Transform& parent);
    static void ClearControllers(VisualSphereView& sphereView);

private:
    std::vector<Ref<VisualSphereView>> sphereViews;
};

}  // namespace Brimo
