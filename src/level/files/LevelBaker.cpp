#include "level/files/LevelBaker.h"

#include "engine/assets/Bundle.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "foundation/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/objects/FinishPlatform.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/files/CourseOutline.h"
#include "level/files/ErrorTrap.h"
#include "level/files/LevelFile.h"
#include "level/items/LevelCheckpoint.h"
#include "level/items/LevelCheckpointV2.h"
#include "level/items/LevelFinish.h"
#include "level/items/LevelSpawnpoint.h"
#include "level/items/LevelStart.h"
#include "level/items/SelectParent.h"

namespace Brimo::LevelBaker {
namespace {

using Entry = AuthoredLevel::Entry;

/// A spawn pose is a sphere's radius above the ground; this allows for slopes and small offsets.
constexpr float farthestGround = 1.0f;

[[noreturn]] void Refuse(const Entry& entry, std::string_view reason) {
    throw DataError(fmt::format("item '{}': {}", entry.key, reason));
}

template <class Item>
std::vector<Entry> EntriesOf(const AuthoredLevel& level) {
    std::vector<Entry> found = level.entries;
    std::erase_if(found, [](const Entry& entry) { return !entry.item.As<Item>(); });
    return found;
}

template <class Item>
Ref<LevelItem> TheOnly(const AuthoredLevel& level) {
    const std::vector<Entry> found = EntriesOf<Item>(level);
    const std::string rule = "a level needs exactly one " + TypeName(typeid(Item));
    if (found.empty()) throw DataError(rule);
    if (found.size() > 1) Refuse(found[1], rule);
    return found.front().item;
}

void CheckGroundUnderSpawns(const AuthoredLevel& level) {
    for (const Entry& entry : EntriesOf<LevelPointItem>(level)) {
        const auto gate = entry.item.As<LevelCheckpointV2>();
        const std::optional<OrientedPoint> pose = entry.item.As<LevelPointItem>()->ArrowPose();
        if (!pose || (gate && !gate->isSpawnpoint)) continue;
        if (!Physics::Raycast(pose->position, Dir::down, farthestGround, Layers::Ground))
            Refuse(entry, "there is no ground under its spawn pose");
    }
}

/// Skipping ahead goes by the numbers, which come from the tree; a branch can put them out of order.
void CheckSpawnpointOrder(const AuthoredLevel& level) {
    int listed = 0;
    for (const Entry& entry : EntriesOf<LevelSpawnpoint>(level)) {
        const int number = entry.item.As<LevelSpawnpoint>()->spawnpointNumber;
        if (number != ++listed)
            Refuse(entry,
                   fmt::format("it is spawnpoint {} in the file but {} in the anchor tree", listed, number));
    }
}

void CheckCourse(const AuthoredLevel& level) {
    TheOnly<LevelStart>(level);
    const std::size_t lights =
        TheOnly<LevelFinish>(level)->LevelObject()->GetComponent<FinishPlatform>()->keys.size();
    if (const std::vector<Entry> checkpoints = EntriesOf<LevelCheckpoint>(level); checkpoints.size() > lights)
        Refuse(checkpoints[lights], fmt::format("the finish has lights for only {} checkpoints", lights));
    CheckGroundUnderSpawns(level);
    CheckSpawnpointOrder(level);
}

/// Leaves only what the game needs under the root, and gives the still colliders their trees.
void Prepare(const AuthoredLevel& level) {
    GameObject& root = level.controller->GetGameObject();
    level.controller->PrepareForGame();
    root.GetComponent<Level>()->id = level.id;
    Scene::DestroyImmediate(level.controller);
    for (const auto& marker : root.GetComponentsInChildren<SelectParent>(true))
        Scene::DestroyImmediate(marker);
    for (const auto& collider : root.GetComponentsInChildren<MeshCollider>(true)) {
        if (!collider->AttachedRigidbody()) collider->BakeTree();
    }
}

std::filesystem::path Write(const Bundle& bundle, const std::filesystem::path& folder,
                            const std::string& name) {
    const std::filesystem::path file = folder / AssetBundlesHandler::FOLDER_LEVEL_BUNDLES / name;
    if (!Files::Write(file, bundle.ToBytes(), Files::Access::Everyone))
        throw DataError("cannot write " + file.string() + ": " + Files::LastError());
    return file;
}

Baked BakeAuthored(const AuthoredLevel& level, const GameObject& root, const std::filesystem::path& folder,
                   const ErrorTrap& errors) {
    CheckCourse(level);
    Baked baked{{}, level.controller->environmentID, level.CenterLinesToFinish()};
    Prepare(level);

    const std::string name = ResourceHandler::GetLevelResourceName(level.id, level.version);
    Bundle bundle;
    bundle.AddTemplate(name, root);
    errors.Rethrow();
    baked.bundleFile = Write(bundle, folder, name);
    CourseOutline::Of(*root.GetComponent<Level>(), level.version).Write(baked.bundleFile);
    return baked;
}

}  // namespace

Baked Bake(const std::filesystem::path& levelFile, const std::filesystem::path& folder) {
    const EditModeScope editMode;
    const ErrorTrap errors;
    const AuthoredLevel level = LevelFile::Load(levelFile);
    const Ref<GameObject> root = level.controller->GetGameObject();
    try {
        Baked baked = BakeAuthored(level, *root, folder, errors);
        Scene::DestroyImmediate(root);
        return baked;
    } catch (const std::exception& error) {
        Scene::DestroyImmediate(root);
        throw DataError(fmt::format("{}: {}", levelFile.string(), error.what()));
    }
}

std::filesystem::path BakeCommon(const std::filesystem::path& folder) {
    // Levels name the materials and meshes that they share by resource path, which leaves nothing to store.
    return Write(Bundle(), folder, AssetBundlesHandler::ASSETBUNDLE_LEVELS_COMMON);
}

}  // namespace Brimo::LevelBaker
