/*
 * Manages the level being authored, from finding or creating its root and light to turning its
 * items into a playable Level. The static methods share one current root, controller and light,
 * which SetUpRoot replaces together. Refresh works on the anchor tree: it repairs links, stops on
 * cycles, rebuilds from the roots, numbers the points and shows the environment. PrepareForGame
 * has the items fill a Level on the same object and merges and lists the meshes afterwards.
 */
#include "level/LevelController.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/render/Light.h"
#include "foundation/util/SceneObjectExtensions.h"
#include "gameplay/objects/CollectableKey.h"
#include "level/Environment.h"
#include "level/EnvironmentSetter.h"
#include "level/Level.h"
#include "level/items/LevelCheckpoint.h"
#include "level/items/LevelCheckpointV2.h"
#include "level/items/LevelSpawnpoint.h"

namespace Brimo {
namespace {

constexpr const char* rootName = "LEVEL";
constexpr const char* lightName = "Main Light";

// The current level, shared by the static methods. An unset root or controller makes its accessor
// run InitialSetup again.
Ref<GameObject> parentLevelObject;
Ref<LevelController> parentLevel;
Ref<Light> mainLight;
const StaticReset reset(parentLevelObject, parentLevel, mainLight);

// Compares the dynamic type itself, so an item of a class derived from Item gives null, where a
// dynamic_cast would accept it.
template <class Item>
Item* AsExactly(LevelItem& item) {
    return typeid(item) == typeid(Item) ? static_cast<Item*>(&item) : nullptr;
}

}  // namespace

GameObject& LevelController::ParentLevelObject() {
    if (!parentLevelObject) InitialSetup();
    return *parentLevelObject;
}

LevelController& LevelController::ParentLevel() {
    if (!parentLevel) InitialSetup();
    return *parentLevel;
}

Ref<Light> LevelController::MainLight() {
    return mainLight;
}

bool LevelController::ExistsParentLevelObject() {
    return static_cast<bool>(parentLevelObject);
}

// The light is looked up by name in the scene, not just beneath the root; SetUpRoot then moves it
// there.
void LevelController::InitialSetup() {
    Ref<GameObject> root = GameObject::Find(rootName);
    if (!root) {
        Log::Info("'LEVEL' was created");
        root = GameObject::Create(rootName);
    }
    const Ref<GameObject> light = GameObject::Find(lightName);
    SetUpRoot(*root, light ? *light : GameObject::Create(lightName));
}

// Does not search by name, so an existing "LEVEL" stays in the scene but is no longer the current
// one.
LevelController& LevelController::CreateLevel() {
    GameObject& root = GameObject::Create(rootName);
    SetUpRoot(root, root.AddChild(lightName));
    return *parentLevel;
}

void LevelController::SetUpRoot(GameObject& root, GameObject& light) {
    parentLevelObject = root;
    parentLevel = GetOrAddComponent_<LevelController>(root);

    // The parent is set first because the position that follows is relative to it.
    light.GetTransform().SetParent(&root.GetTransform());
    light.GetTransform().SetLocalPosition({0.0f, 1000.0f, 0.0f});
    light.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    mainLight = GetOrAddComponent_<Light>(light);
    Environment::SetUpShadows(*mainLight);
}

// The constructor needs this, as the two arrays have no initialisers: each group starts enabled,
// with the dummy type.
void LevelController::InitCollectableGroupsSettings() {
    ResetCollectableGroupsVisibility();
    collectableGroupsTypes.fill(CollectableTypes::dummy);
}

void LevelController::Refresh() {
    const Items items = GetGameObject().GetComponentsInChildren<LevelItem>();
    for (const Ref<LevelItem>& item : items) RepairLinks(*item);
    // An item among its own descendants would keep the recursion below from ending, so nothing is
    // rebuilt. Link repairs made up to here remain.
    if (std::ranges::any_of(items, [](const auto& item) { return item->ExistsInChildren(*item); })) {
        Log::Error("ERROR: Children inception detected! Refresh Canceled.");
        return;
    }

    Items roots;
    std::ranges::copy_if(items, std::back_inserter(roots),
                         [](const auto& item) { return !item->anchorParent; });
    for (const Ref<LevelItem>& root : roots) root->RefreshWithChildren();
    NumberPoints(roots);
    PreviewEnvironment();
}

// The child's own anchorParent decides who its parent is. If C names B as its parent but B does
// not list it, C is added to B's list.
void LevelController::RepairLinks(LevelItem& item) {
    const std::string& name = item.GetName();
    if (item.anchorParent && !item.anchorParent->HasChild(item)) {
        Log::Warning("Warning : parent '{}' does not know child '{}' (fixed)", item.anchorParent->GetName(),
                     name);
        item.anchorParent->AddAnchoredChild(item);
    }

    Items seen;
    for (const Ref<LevelItem>& child : item.GetAnchoredChildren()) {
        if (!child) {
            Log::Warning("Warning : parent '{}' has NULL child (fixed)", name);
            item.RemoveAnchoredChild(child);
            continue;
        }
        if (child->anchorParent.Get() != &item) {
            Log::Warning("Warning : child '{}' of '{}' has different parent: '{}' (fixed)", child->GetName(),
                         name, child->anchorParent ? child->anchorParent->GetName() : "");
            item.RemoveAnchoredChild(child);
        }
        if (std::ranges::count(seen, child) > 0) {
            Log::Warning("Warning : child '{}' of '{}' is referenced twice in parent's children list (fixed)",
                         child->GetName(), name);
            item.RemoveAnchoredChild(child);
        }
        seen.push_back(child);
    }
}

// Each kind is counted separately from 1: gate, spawnpoint, gate become gate 1, spawnpoint 1, gate
// 2. Items of other kinds are not moved and so stay ahead of the numbered ones among their
// siblings.
void LevelController::NumberPoints(const Items& roots) {
    Items descendants;
    for (const Ref<LevelItem>& root : roots) root->GetAnchoredChildrenRecursive(descendants);

    int gates = 0;
    int checkpoints = 0;
    int spawnpoints = 0;
    for (const Ref<LevelItem>& item : descendants) {
        if (auto* const gate = AsExactly<LevelCheckpointV2>(*item)) {
            gate->SetCheckpointNumber(++gates);
        } else if (auto* const checkpoint = AsExactly<LevelCheckpoint>(*item)) {
            checkpoint->SetCheckpointNumber(++checkpoints);
        } else if (auto* const spawnpoint = AsExactly<LevelSpawnpoint>(*item)) {
            spawnpoint->SetSpawnpointNumber(++spawnpoints);
        } else {
            continue;
        }
        // The level's registries are filled in scene order, which must be the order of the numbers.
        item->GetTransform().SetAsLastSibling();
    }
}

// The setter reaches the light only through a Level, so one is borrowed for the call and removed
// at once. The render settings and the light keep the preset's values.
void LevelController::PreviewEnvironment() {
    EnvironmentSetter& setter = GetOrAddComponent_<EnvironmentSetter>(GetGameObject());
    Level& level = GetOrAddComponent_<Level>(GetGameObject());
    setter.environmentID = environmentID;
    setter.level = level;
    level.mainLight = mainLight;
    setter.SetUpEnvironment();
    Scene::DestroyImmediate(level);
    Scene::DestroyImmediate(setter);
}

std::string LevelController::PrepareForGame() {
    if (!parentLevelObject) InitialSetup();
    Level& level = GetOrAddComponent_<Level>(GetGameObject());
    level.mainLight = mainLight;
    // Empties the registries before the items below fill them.
    level.PrepareForGame();

    for (const Ref<LevelItem>& item : GetGameObject().GetComponentsInChildren<LevelItem>()) {
        // The list is taken beforehand, so an item that goes while another is being prepared can
        // turn up unset.
        if (item) item->PrepareForGame();
    }
    if (Application::IsPlaying()) {
        SetActiveKeysToLevel(level);
        SetActiveCollectableGroupsToLevel(level);
    }
    // A bad set of keys is only reported; preparation goes on.
    if (const std::string report = level.VerifyKeys(); !report.empty())
        Log::Error("!!! VERIFY KEYS !!! ({})", report);

    // Merging comes before listing, because PrepareCustomMeshes finds merged objects by the names
    // they are given here.
    CombineMeshes();
    PrepareCustomMeshes();
    return {};
}

// Makes each key's difficulty active, so that SetUpKeys keeps the key, with -1 in place of a level
// id.
void LevelController::SetActiveKeysToLevel(Level& level) const {
    for (const Ref<CollectableKey>& key : level.collectableKeys)
        level.SetActiveCollectableKey(key->difficulty, -1);
}

// A disabled group gets no entry, and SetUpCollectables then destroys its containers.
void LevelController::SetActiveCollectableGroupsToLevel(Level& level) const {
    for (int group = 0; group < collectableGroupCount; ++group) {
        if (collectableGroupsEnabledStates[group])
            level.SetActiveCollectableGroup(static_cast<CollectableGroups>(group),
                                            collectableGroupsTypes[group]);
    }
}

void LevelController::DescribeFields(Fields& fields) {
    fields("trackType", trackType);
    fields("environmentID", environmentID);
    fields("collectableGroupsEnabledStates", collectableGroupsEnabledStates);
    fields("collectableGroupsTypes", collectableGroupsTypes);
}

}  // namespace Brimo
