/*
 * Puts the developer's tools into a game that is already running. On waking, the component
 * subscribes to the loading progress. The closing value makes it hand the main controller's
 * services to `DEBUG_LoadDEVStuff`, which builds the tools, and then put an inspector over them.
 * From then on the inventory text is refreshed while that inspector is open.
 */
#include "debug/controls/DevScene.h"

#include "debug/backend/DebugViewUserInventory.h"
#include "debug/controls/DebugControls.h"
#include "debug/playtest/DebugRespawner.h"
#include "economy/Economy.h"
#include "engine/gui/Inspector.h"
#include "engine/platform/Application.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/shell/MainController.h"
#include "foundation/shell/StateLoading.h"

namespace Brimo {

namespace {

template <class T>
T& CreateFirst(std::string name) {
    return ResourceHandler::PlaceFirst(GameObject::Create(std::move(name)))->AddComponent<T>();
}

}  // namespace

DebugControls& DEBUG_LoadDEVStuff(SharedData& shared, StateMachine& stateMachine) {
    // Null when the shared economy is of another type; both tools below are given the same result.
    const Ref<Economy> economy = dynamic_cast<Economy*>(shared.economy.get());
    DebugControls& controls = CreateFirst<DebugControls>("DEBUG Controls");
    controls.useSecretGestureForMenu = !Application::IsEditor();
    controls.economy = economy;
    controls.shared = shared;
    controls.stateMachine = stateMachine;
    controls.debugRespawner = ResourceHandler::LoadDebugRespawner();
    controls.debugRespawner->SetSharedData(shared);
    CreateFirst<DebugViewUserInventory>("DEBUG View User Inventory").economy = economy;
    return controls;
}

void DevScene::OnWake() {
    StateLoading::OnLoadProgressUpdate.Add(this, &DevScene::OnLoadProgress);
}

void DevScene::OnUpdate() {
    // The inspector is unset until loading is over, and the viewer is set just before it, so this
    // test covers both.
    if (inspector && inspector->isOpen)
        inventoryView->userInventoryJson = inventoryView->economy->GetUserInventoryJson();
}

void DevScene::OnLoadProgress(float progress) {
    if (progress != StateLoading::loadingOver) return;
    const MainController& game = *Scene::FindComponent<MainController>();
    DebugControls& controls = DEBUG_LoadDEVStuff(*game.GetSharedData(), *game.GetStateMachine());
    inventoryView = Scene::FindComponent<DebugViewUserInventory>();
    inspector = Inspector::Create({controls, inventoryView}, {1.0f, 0.25f});
    testPanels->SetActive(true);
}

}  // namespace Brimo
