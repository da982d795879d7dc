/*
 * Builds a level from its file in edit mode, strips it to what the game uses, stores it as a
 * template in a bundle, and then writes its course outline. A logged error counts as a failure
 * just as a thrown one does, and is raised before the bundle is written. The level's root is
 * destroyed on both ways out, so the scene does not keep it.
 */
#include "level/files/LevelBaker.h"

#include "engine/assets/Bundle.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "foundation/resources/ResourceHandler.h"
#include "level/Level.h"
#include "level/LevelController.h"
#include "level/files/CourseOutline.h"
#include "level/files/ErrorTrap.h"
#include "level/files/LevelFile.h"
#include "level/items/SelectParent.h"

namespace Brimo::LevelBaker {
namespace {

/// Leaves only what the game needs under the root, and gives the still colliders their trees.
void Prepare(const AuthoredLevel& level) {
    GameObject& root = level.controller->GetGameObject();
    // Must run while the controller still exists, as it is destroyed below.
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
    // Gathered before Prepare, which destroys the controller that environmentID comes from.
    Baked baked{{}, level.controller->environmentID, level.CenterLinesToFinish()};
    Prepare(level);

    const std::string name = ResourceHandler::GetLevelResourceName(level.id, level.version);
    Bundle bundle;
    bundle.AddTemplate(name, root);
    // An error logged since Bake began, loading included, stops the work here, while the old
    // bundle is still untouched.
    errors.Rethrow();
    baked.bundleFile = Write(bundle, folder, name);
    CourseOutline::Of(*root.GetComponent<Level>(), level.version).Write(baked.bundleFile);
    return baked;
}

}  // namespace

Baked Bake(const std::filesystem::path& levelFile, const std::filesystem::path& folder) {
    const EditModeScope editMode;
    const ErrorTrap errors;
    // Stays outside the try, since its errors already name the file and a failed load leaves no
    // root to destroy.
    const AuthoredLevel level = LevelFile::LoadPlayable(levelFile);
    // Held apart from the controller, which Prepare may already have destroyed when the root has
    // to go.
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
