#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// Templates, assets and texts by path. The game's content registers how to make them; each asset is made
/// when it is first asked for, then shared. Registering a path again replaces it.
class Resources {
public:
    using AssetMaker = std::function<std::shared_ptr<Asset>()>;

    /// A template is the code that builds it, run anew for each instance.
    template <std::derived_from<Transform> TransformKind = Transform>
    static void AddTemplate(std::string path, GameObject::Builder builder) {
        AddTemplate(std::move(path), std::move(builder), ComponentType::Of<TransformKind>());
    }
    static void AddTemplate(std::string path, GameObject::Builder builder,
                            const ComponentType& transformKind);
    static void AddAsset(std::string path, AssetMaker maker);
    /// An asset too slow to make while the player waits. The build bakes it to a file; `maker` runs in the
    /// game only if that file is missing. Makers run side by side, so they must touch nothing shared.
    static void AddBakedAsset(std::string path, AssetMaker maker);
    /// Stands in for a text file.
    static void AddText(std::string path, std::string text);
    /// Forgets a path, as if it had never been registered.
    static void Remove(const std::string& path);

    static bool HasTemplate(const std::string& path);
    /// Builds and wakes an instance, named "<last part of the path>(Clone)" unless its builder names it.
    /// Unset when there is no such template; the caller says so in its own words.
    static Ref<GameObject> Instantiate(const std::string& path, Transform* parent = nullptr);
    /// Runs a template's builder on an object that exists, to nest one template in another. Throws when
    /// there is no such template.
    static void BuildInto(const std::string& path, GameObject& object);

    /// Null when there is no asset of that type at the path.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    static std::shared_ptr<Asset> LoadAsset(const std::string& path);
    /// "Settings/MapLayout" is the file assets/settings/MapLayout.json. A path may give its own extension.
    static std::optional<std::string> LoadText(const std::string& path);

    /// Frees the assets that nothing uses, and gives the memory back to the system. They are made again when
    /// next asked for.
    static void UnloadUnusedAssets();

    /// The registered paths of templates and assets that begin with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix);

    /// Writes the baked assets under `folder`: all, or those whose path is wanted. False, with errors logged,
    /// when any could not be written.
    static bool BakeAll(const std::filesystem::path& folder,
                        const std::function<bool(const std::string&)>& isWanted = {});
};

}  // namespace Brimo
