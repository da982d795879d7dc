/*
 * Keeps the registered templates, assets and texts in three tables by path. Loading an asset tries
 * its slot, then its baked file if it has one, then its maker, and keeps the result in the slot,
 * where UnloadUnusedAssets can drop it again. BakeAll runs the makers on several threads and
 * writes each result to the file that LoadAsset will look for. The tables have no lock, so nothing
 * may be registered or removed while baking runs.
 */
#include "engine/assets/Resources.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/assets/Bundle.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Heap.h"

namespace Brimo {
namespace {

struct Template {
    GameObject::Builder build;
    const ComponentType* transformKind;
};

// `loaded` is empty until the first request and again after unloading; `make` stays, so the asset
// can be made anew.
struct AssetSlot {
    Resources::AssetMaker make;
    bool isBaked;
    std::shared_ptr<Asset> loaded;
};

std::map<std::string, Template> templates;
std::map<std::string, AssetSlot> assets;
std::map<std::string, std::string> texts;
const StaticReset reset(templates, assets, texts);

std::filesystem::path BakedFile(const std::filesystem::path& folder, const std::string& path) {
    return folder / "Resources" / path;
}

// The file is a bundle with a single entry, named by the same path that Bake stored it under.
std::shared_ptr<Asset> LoadBaked(const std::string& path) {
    const auto bundle = Bundle::LoadFile(BakedFile(Application::StreamingAssetsFolder(), path));
    return bundle ? bundle->LoadAsset(path) : nullptr;
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
// "Units/Tank" gives "Tank".
std::string LastPartOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// What went wrong, or nothing. It runs on any thread, so it leaves the logging to its caller.
std::string Bake(const std::filesystem::path& folder, const std::string& path) {
    // Exceptions become text here, because one that left a worker's thread function would end the
    // program.
    try {
        const std::shared_ptr<Asset> asset = assets.at(path).make();
        // A bundle is an `Object`, and their table is for one thread at a time.
        static std::mutex storing;
        const std::scoped_lock lock(storing);
        Bundle bundle;
        bundle.AddAsset(path, *asset);
        return Files::Write(BakedFile(folder, path), bundle.ToBytes(), Files::Access::Everyone)
                   ? ""
                   : "cannot write it: " + Files::LastError();
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

void Resources::AddTemplate(std::string path, GameObject::Builder builder,
                            const ComponentType& transformKind) {
    templates[std::move(path)] = {std::move(builder), &transformKind};
}

// Replaces the whole slot, including an asset already loaded; whoever holds that one keeps it.
void Resources::AddAsset(std::string path, AssetMaker maker) {
    assets[std::move(path)] = {std::move(maker), false};
}

void Resources::AddBakedAsset(std::string path, AssetMaker maker) {
    assets[std::move(path)] = {std::move(maker), true};
}

void Resources::AddText(std::string path, std::string text) {
    texts[std::move(path)] = std::move(text);
}

void Resources::Remove(const std::string& path) {
    templates.erase(path);
    assets.erase(path);
    texts.erase(path);
}

bool Resources::HasTemplate(const std::string& path) {
    return templates.contains(path);
}

Ref<GameObject> Resources::Instantiate(const std::string& path, Transform* parent) {
    const auto found = templates.find(path);
    if (found == templates.end()) return {};
    return GameObject::Build(LastPartOf(path) + "(Clone)", found->second.build, parent,
                             *found->second.transformKind);
}

// The object keeps the transform it has; the template's transform kind plays no part.
void Resources::BuildInto(const std::string& path, GameObject& object) {
    if (!HasTemplate(path)) throw std::invalid_argument("There is no template " + path);
    templates[path].build(object);
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
    const auto found = assets.find(path);
    if (found == assets.end()) return nullptr;
    AssetSlot& slot = found->second;
    if (slot.loaded) return slot.loaded;

    // A baked file that is missing or damaged leaves the slot empty, and the maker steps in.
    if (slot.isBaked) slot.loaded = LoadBaked(path);
    if (!slot.loaded) slot.loaded = slot.make();
    // A null from the maker is not remembered, so the next request runs it again.
    if (slot.loaded) {
        // With the path set, a bundle that refers to this asset stores only the path.
        slot.loaded->resourcePath = path;
        if (slot.loaded->name.empty()) slot.loaded->name = LastPartOf(path);
    }
    return slot.loaded;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (const auto found = texts.find(path); found != texts.end()) return found->second;
    const std::size_t nameStart = path.rfind('/') + 1;
    // Only the folders are put in lower case: "Data/UI/Menu.txt" is looked up as data/ui/Menu.txt.
    std::filesystem::path file =
        Application::AssetsFolder() / Strings::ToLower(path.substr(0, nameStart)) / path.substr(nameStart);
    if (!file.has_extension()) file += ".json";
    return Files::Read(file);
}

void Resources::UnloadUnusedAssets() {
    // Freeing a material may leave its textures unused in turn.
    for (bool hasFreed = true; std::exchange(hasFreed, false);) {
        for (auto& [path, slot] : assets) {
            // A count of 1 is the slot's own pointer. Slots with nothing loaded have 0 and are
            // skipped as well.
            if (slot.loaded.use_count() != 1) continue;
            slot.loaded.reset();
            hasFreed = true;
        }
    }
    Heap::GiveBackFreePages();
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    std::vector<std::string> paths;
    const auto collect = [&](const auto& registry) {
        for (const auto& entry : registry) {
            if (entry.first.starts_with(prefix)) paths.push_back(entry.first);
        }
    };
    collect(templates);
    collect(assets);
    // Each table is in order by itself, but the two joined are not.
    std::ranges::sort(paths);
    return paths;
}

bool Resources::BakeAll(const std::filesystem::path& folder,
                        const std::function<bool(const std::string&)>& isWanted) {
    std::vector<std::string> paths = List("");
    std::erase_if(paths, [&](const std::string& path) {
        // The test with `contains` comes first because indexing would add an empty slot for a
        // template's path.
        return !assets.contains(path) || !assets[path].isBaked || (isWanted && !isWanted(path));
    });

    // Each worker writes only to the places it has drawn from `next`, so the texts need no lock.
    std::vector<std::string> faults(paths.size());
    std::atomic<std::size_t> next = 0;
    // The system may report 0 threads when it does not know.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i; (i = next++) < paths.size();) faults[i] = Bake(folder, paths[i]);
        });
    }
    // Destroying the threads joins them, so all faults are in place before they are read below.
    workers.clear();

    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!faults[i].empty()) Log::Error("Cannot bake {}: {}", paths[i], faults[i]);
    }
    return std::ranges::all_of(faults, &std::string::empty);
}

}  // namespace Brimo
