/*
 * Builds sphere views and swaps the controllers that drive them. `CreateVisualSphere` gives a
 * hidden view without a controller; one of the two prepare methods then removes any former
 * controller, adds its own and binds it with `SetView`. Showing the view is left to the caller.
 */
#include "gameplay/visual/SphereManager.h"

#include "foundation/GameCommon.h"
#include "gameplay/visual/DuravOdadidDetails.h"

namespace Brimo {

void SphereManager::InitSphereViews(std::span<const DuravOdadidModels> models) {
    sphereViews.clear();
    for (const DuravOdadidModels model : models) sphereViews.push_back(CreateVisualSphere(model, false));
}

void SphereManager::DeactivateAllSphereViews() {
    for (const Ref<VisualSphereView>& view : sphereViews) view->SetActive(false);
}

VisualSphereView& SphereManager::CreateVisualSphere(DuravOdadidModels model, bool isGhost,
                                                    const std::string& playerName) {
    // `none` has a row but no view type, which is dereferenced below, so it is replaced here.
    // `GetDetails` handles numbers outside the table.
    const auto& details =
        DuravOdadidDetails::GetDetails(model == DuravOdadidModels::none ? DuravOdadidModels::Ovi : model);
    GameObject& object =
        GameObject::Create(fmt::format("{0}[SphereView] {1}", isGhost ? "[Ghost]" : "", details.name));
    auto& view = static_cast<VisualSphereView&>(object.AddComponent(*details.viewType));
    // Must come before `SetLevels`, which hangs the parts on the containers made here and reads
    // the ghost flag.
    view.Init(isGhost, playerName);
    constexpr int level = GameCommon::highestVisualLevel;
    view.SetLevels(level, level, level);
    view.SetActive(false);
    return view;
}

void SphereManager::ClearControllers(VisualSphereView& sphereView) {
    Scene::DestroyImmediate(sphereView.GetComponent<VisualSphereBaseController>());
}

VisualSphereGameController& SphereManager::PrepareForGame(VisualSphereView& sphereView) {
    ClearControllers(sphereView);
    auto& controller = static_cast<VisualSphereGameController&>(
        sphereView.GetGameObject().AddComponent(sphereView.GetGameControllerType()));
    // Climbs to the root above the view. A view without a parent gives null and stays without one.
    Transform* top = sphereView.GetTransform().GetParent();
    while (top && top->GetParent()) top = top->GetParent();
    sphereView.GetTransform().SetParent(top);
    controller.SetView(sphereView);
    return controller;
}

VisualSphereGarageController& SphereManager::PrepareForGarage(VisualSphereView& sphereView,
                                                              Transform& parent) {
    ClearControllers(sphereView);
    auto& controller = sphereView.GetGameObject().AddComponent<VisualSphereGarageController>();
    // The parent comes first, because `SetView` sets a rotation that counts from it.
    sphereView.GetTransform().SetParent(&parent);
    controller.SetView(sphereView);
    return controller;
}

}  // namespace Brimo
