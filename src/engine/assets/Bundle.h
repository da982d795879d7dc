#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

class MappedFile;

/// The classes that a bundle may hold, by their names. Writing or reading any other is an error.
class StoredTypes {
public:
    template <class... Types>
    static void Register() {
        (RegisterOne<Types>(), ...);
    }

    /// Null for an unknown name.
    static const ComponentType* FindComponent(const std::string& name);
    static std::shared_ptr<Asset> CreateAsset(const std::string& name);

private:
    using AssetFactory = std::shared_ptr<Asset> (*)();

    template <class T>
    static void RegisterOne() {
        if constexpr (std::derived_from<T, Asset>) {
            Add(typeid(T), []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); });
        } else {
            Add(ComponentType::Of<T>());
        }
    }
    static void Add(const ComponentType& type);
    static void Add(const std::type_info& type, AssetFactory factory);
};

/// A file of named object hierarchies and assets, with a magic number, a version and a checksum. What is
/// stored of each is its fields. An asset from `Resources` is stored as its path, any other in full. The
/// same content gives the same bytes.
class Bundle : public Object {
public:
    /// Throws `DataError` for an unregistered class, or a reference that leads out of the hierarchy.
    void AddTemplate(const std::string& name, const GameObject& root);
    /// Stores the asset itself, even if it has a resource path.
    void AddAsset(const std::string& name, Asset& asset);
    std::string ToBytes() const;
    /// Puts the magic number, the version and the checksum in front of a bundle's entries.
    static std::string Seal(std::string_view body);

    /// Throws `DataError` for anything but a whole bundle of this version.
    static std::unique_ptr<Bundle> FromBytes(std::string_view bytes);
    /// Null for a missing file; also, with an error logged, for a damaged one.
    static std::unique_ptr<Bundle> LoadFile(const std::filesystem::path& file);

    /// Sorted.
    std::vector<std::string> Names() const;
    /// Builds and wakes the hierarchy, which does not need the bundle afterwards. Unset, with an error
    /// logged, when the entry is missing or does not fit the program.
    Ref<GameObject> Instantiate(const std::string& name, Transform* parent = nullptr) const;
    /// Null, with an error logged, likewise.
    std::shared_ptr<Asset> LoadAsset(const std::string& name) const;

private:
    void Add(const std::string& name, std::string bytes);
    /// Finds the entries in `bytes`, which must last as long as the bundle.
    void Index(std::string_view bytes);

    std::map<std::string, std::string_view> entries;
    // What the entries point into.
    std::vector<std::unique_ptr<std::string>> texts;
    std::shared_ptr<const MappedFile> file;
};

}  // namespace Brimo
