/*
 * Owns the scene's objects and carries out destroys and loads at the end of the frame. Requests
 * are only queued during the frame; `EndFrame` performs the due destroys, then swaps scenes if a
 * load is pending, and last frees what has died. Expired objects wait in the dead list until then,
 * so code still running inside them keeps its memory. Builders run with their roots held asleep,
 * and the whole scene wakes together afterwards.
 */
#include "engine/scene/Scene.h"

#include <optional>

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"

namespace Brimo {
namespace {

struct NamedScene {
    std::string name;
    Scene::Builder build;
};

struct PendingDestroy {
    Ref<Object> object;
    double time;
};

struct State {
    std::vector<NamedScene> scenes;
    std::string activeName;
    std::optional<std::string> pendingLoad;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<std::unique_ptr<Object>> dead;
};

State state;
const StaticReset reset([] { state = {}; });

const NamedScene& SceneNamed(const std::string& name) {
    const auto found = std::ranges::find(state.scenes, name, &NamedScene::name);
    if (found == state.scenes.end()) throw std::invalid_argument("There is no scene '" + name + "'");
    return *found;
}

void FreeDead() {
    // Coroutine frames go first, so destructors of their locals run while the dead objects still
    // have memory.
    RunningRoutine::FreeEnded();
    // Destructors may destroy more.
    while (!state.dead.empty()) std::exchange(state.dead, {}).clear();
}

}  // namespace

void Scene::Register(std::string name, Builder builder) {
    // A name registered again replaces its old entry and moves to the end of the order.
    std::erase_if(state.scenes, [&](const NamedScene& scene) { return scene.name == name; });
    state.scenes.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> Scene::Names() {
    std::vector<std::string> names;
    for (const NamedScene& scene : state.scenes) names.push_back(scene.name);
    return names;
}

const std::string& Scene::ActiveName() {
    return state.activeName;
}

void Scene::Load(const std::string& name) {
    // An unknown name throws here, at the call, not at the frame's end. A later load in the same
    // frame replaces this one.
    state.pendingLoad = SceneNamed(name).name;
}

std::size_t Scene::ObjectCount() {
    return state.objects.size();
}

void Scene::SetEditMode(bool editMode) {
    if (std::exchange(isEditMode, editMode) != editMode) GameObject::CatchUp(FindComponents<Component>());
}

void Scene::Destroy(const Ref<Object>& object, float delay) {
    if (object) state.pendingDestroys.push_back({object, Time::Now() + delay});
}

void Scene::DestroyImmediate(const Ref<Object>& object) {
    if (const Ref<GameObject> gameObject = object.As<GameObject>()) {
        gameObject->Destroy();
    } else if (const Ref<Component> component = object.As<Component>()) {
        component->GetGameObject().DestroyComponent(*component);
    } else if (const Object* const stranger = object.Get()) {
        throw std::logic_error("The scene does not own this " + TypeName(typeid(*stranger)));
    }
}

void Scene::Release(std::unique_ptr<Object> object) {
    if (!object) return;
    // References test false from here on, although the memory remains.
    object->Expire();
    state.dead.push_back(std::move(object));
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->sceneIndex = state.objects.size();
    return *state.objects.emplace_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Disown(GameObject& object) {
    // The last object fills the gap, which makes removal constant in time. With three objects,
    // disowning index 0 moves the one at index 2 there and updates its index. The list therefore
    // keeps no particular order; hierarchy order comes from the roots.
    state.objects.back()->sceneIndex = object.sceneIndex;
    std::swap(state.objects[object.sceneIndex], state.objects.back());
    std::unique_ptr<GameObject> owned = std::move(state.objects.back());
    state.objects.pop_back();
    return owned;
}

void Scene::VisitActive(const std::function<void(GameObject&)>& visit) {
    for (const Transform* root : roots) {
        if (root->GetGameObject().IsActiveInHierarchy()) root->GetGameObject().VisitHierarchy(false, visit);
    }
}

void Scene::EndFrame() {
    DestroyDue();
    // Taken out before building, so a load requested by the builder stays pending for the next
    // frame's end.
    if (const std::optional<std::string> name = std::exchange(state.pendingLoad, {})) {
        DestroyRoots(false);
        Time::SetScale(1.0f);
        BuildScene(*name);
    }
    FreeDead();
}

void Scene::DestroyDue() {
    // Indexed, since one destroy may ask for the next.
    for (std::size_t i = 0; i < state.pendingDestroys.size(); ++i) {
        // A copy, since a destroy callback may queue another request and reallocate the list.
        const PendingDestroy pending = state.pendingDestroys[i];
        if (pending.time > Time::Now() + 1e-6) continue;
        // Marks the request as done. The sweep below also drops requests whose object died some
        // other way.
        state.pendingDestroys[i].object = nullptr;
        Log::Guarded([&] { DestroyImmediate(pending.object); });
    }
    std::erase_if(state.pendingDestroys, [](const PendingDestroy& pending) { return !pending.object; });
}

void Scene::DestroyRoots(bool survivorsToo) {
    const auto isDoomed = [&](const Transform* root) {
        return survivorsToo || !root->GetGameObject().survivesSceneLoads;
    };
    // Searches from the start each time, because destroying a root changes the list and its
    // callbacks may change it further.
    for (auto root = roots.begin(); (root = std::ranges::find_if(roots, isDoomed)) != roots.end();) {
        (*root)->GetGameObject().Destroy();
    }
    // Plain objects that the components owned end only now, and must not see the next scene.
    FreeDead();
}

void Scene::BuildScene(const std::string& name) {
    state.activeName = name;
    isBuilding = true;
    // Runs a copy of the builder, so it may register scenes without pulling itself from under its
    // own feet.
    Log::Guarded(Builder(SceneNamed(name).build));
    isBuilding = false;

    std::vector<Ref<Component>> affected;
    for (const Transform* root : roots) {
        root->GetGameObject().isUnderConstruction = false;
        // Survivors whose activity has not changed return at once and add nothing to the list.
        root->GetGameObject().UpdateActivityFlags(affected);
    }
    // Only after the flags of all roots are settled, so a waking component can already find active
    // objects under later roots.
    GameObject::CatchUp(affected);
}

}  // namespace Brimo
