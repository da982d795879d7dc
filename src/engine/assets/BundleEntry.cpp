/*
 * Turns a hierarchy of game objects, or a single asset, into a byte string and back. Writer and
 * Reader are mirror images: whatever one writes, the other must read in the same order, because
 * the stream carries neither field names nor positions. A hierarchy takes two passes, first the
 * whole tree of objects and component classes, then the fields of the components, so that a field
 * can refer to an object that comes later in the tree. Assets found in fields are nested where
 * they are first met and named by number after that.
 */
#include "engine/assets/BundleEntry.h"

#include <unordered_map>

#include "engine/assets/Bundle.h"
#include "engine/assets/Bytes.h"
#include "engine/assets/Resources.h"

namespace Brimo::BundleEntry {
namespace {

using Kind = FieldType::Kind;

// Stored as a single byte at the front of the entry, so the order of the values is part of the
// format.
enum class EntryKind : std::uint8_t { Hierarchy, Asset };
// Also stored as a byte, in front of each asset field.
enum class AssetForm : std::uint8_t { None, ResourcePath, Whole, Repeat };

/// Bounds the reader's recursion, whatever a file claims.
constexpr int maxNesting = 100;

void Require(bool condition, std::string_view complaint, std::string_view subject = {}) {
    if (!condition) throw DataError(fmt::format("{} {}", complaint, subject));
}

// Finds out by making a throwaway component and casting it, so classes derived from Transform
// count too.
bool IsTransform(const ComponentType& type) {
    return dynamic_cast<Transform*>(type.create().get()) != nullptr;
}

// For a hierarchy, WriteShape must have covered the whole tree before WriteComponentFields runs,
// since WriteReference looks its targets up in the numbers given out there.
class Writer {
public:
    explicit Writer(EntryKind kind) { out.Write(kind); }

    // Numbers start at 1, which leaves 0 for a null reference. A root with two components takes 1
    // for itself and 2 and 3 for them, and its first child becomes 4. The numbers are not stored;
    // the reader counts its way to the same ones.
    void WriteShape(const GameObject& object) {
        numbers.emplace(&object, numbers.size() + 1);
        // The transform's class comes before all else because the reader needs it to create the
        // object.
        WriteClassOf(object.GetTransform());
        out.WriteText(object.name);
        out.WriteText(object.tag);
        out.Write<std::uint8_t>(object.GetLayer());
        out.Write(object.IsActiveSelf());
        // One less, as the class of the transform is already written.
        out.WriteCount(object.Components().size() - 1);
        for (const auto& component : object.Components()) {
            numbers.emplace(component.get(), numbers.size() + 1);
            components.push_back(component.get());
            // The transform still gets a number and has its fields stored; only its class and
            // enabled flag are left out here.
            if (component.get() == &object.GetTransform()) continue;
            WriteClassOf(*component);
            out.Write(component->IsEnabled());
        }
        out.WriteCount(object.GetTransform().GetChildren().size());
        for (const Transform* child : object.GetTransform().GetChildren()) WriteShape(child->GetGameObject());
    }

    void WriteComponentFields() {
        for (Component* component : components) WriteFields(Fields::Of(*component));
    }

    // The asset is numbered before its fields are written, so one nested in asset 0 becomes 1.
    // ReadWholeAsset takes its slot at the same moment.
    void WriteWholeAsset(Asset& asset) {
        const std::string type = TypeName(typeid(asset));
        // Makes an instance merely to see whether the class is registered, so that the error comes
        // when writing and not when the bundle is loaded.
        Require(StoredTypes::CreateAsset(type) != nullptr, "a bundle cannot hold the class", type);
        assets.emplace(&asset, assets.size());
        out.WriteText(type);
        out.WriteText(asset.name);
        WriteFields(Fields::Of(asset));
    }

    ByteWriter out;

private:
    void WriteClassOf(const Component& component) {
        const std::string type = TypeName(typeid(component));
        Require(StoredTypes::FindComponent(type), "a bundle cannot hold the class", type);
        out.WriteText(type);
    }

    // Only the number of fields is stored with them, so the order in which a class lists its
    // fields is part of the format.
    void WriteFields(const Fields& fields) {
        out.WriteCount(fields.size());
        for (const Field& field : fields) WriteValue(field.value, *field.type, field.name);
    }

    void WriteValue(void* value, const FieldType& type, std::string_view name) {
        switch (type.kind) {
            case Kind::Bool: out.Write(*static_cast<bool*>(value)); break;
            case Kind::String: out.WriteText(*static_cast<std::string*>(value)); break;
            case Kind::Reference: WriteReference(type.getObject(value), name); break;
            case Kind::Asset: WriteAssetField(type.getAsset(value).get()); break;
            case Kind::Record: WriteFields(Fields::Of(value, type)); break;
            case Kind::List:
            case Kind::Optional: WriteList(value, type, name); break;
            default: out.WriteRaw(value, type.plainSize);
        }
    }

    void WriteList(void* list, const FieldType& type, std::string_view name) {
        const std::size_t size = type.size(list);
        out.WriteCount(size);
        // Plain elements lie side by side and go out in one piece: three of 4 bytes become the
        // count and then 12 bytes. An empty list has no element 0 to point at, hence the test of
        // the size.
        if (size > 0 && type.element->plainSize > 0)
            return out.WriteRaw(type.at(list, 0), size * type.element->plainSize);
        for (std::size_t i = 0; i < size; ++i) WriteValue(type.at(list, i), *type.element, name);
    }

    void WriteReference(const Object* target, std::string_view name) {
        Require(!target || numbers.contains(target), "a reference leads out of the hierarchy:", name);
        out.WriteCount(target ? numbers[target] : 0);
    }

    // The resource path is tested first, so a nested asset that has one is stored by path alone.
    // An asset without one is written in full once; further fields that share it hold its number,
    // and share one asset again after loading.
    void WriteAssetField(Asset* asset) {
        if (!asset) {
            out.Write(AssetForm::None);
        } else if (!asset->resourcePath.empty()) {
            out.Write(AssetForm::ResourcePath);
            out.WriteText(asset->resourcePath);
        } else if (assets.contains(asset)) {
            out.Write(AssetForm::Repeat);
            out.WriteCount(assets[asset]);
        } else {
            out.Write(AssetForm::Whole);
            WriteWholeAsset(*asset);
        }
    }

    std::unordered_map<const Object*, std::size_t> numbers;
    std::unordered_map<const Asset*, std::size_t> assets;
    // In the order of their numbers, which is the order in which their fields are stored.
    std::vector<Component*> components;
};

// For a hierarchy the calls go ReadClass for the root's transform, ReadShape, ReadComponentFields,
// RequireEnd. For an asset they are ReadWholeAsset, RequireEnd.
class Reader {
public:
    Reader(std::string_view bytes, EntryKind kind, std::shared_ptr<const MappedFile> file = nullptr)
        : in(bytes), file(std::move(file)) {
        Require(static_cast<EntryKind>(in.Read<std::uint8_t>()) == kind, "the entry is of another kind");
    }

    // Refuses a transform class among the ordinary components, and an ordinary class where a
    // transform belongs.
    const ComponentType& ReadClass(bool isTransform) {
        const std::string name(in.ReadText());
        const ComponentType* const type = StoredTypes::FindComponent(name);
        Require(type && IsTransform(*type) == isTransform, "unexpected class", name);
        return *type;
    }

    /// All that follows the class of the object's transform.
    void ReadShape(GameObject& object, int depth) {
        // The root has depth 0, so 100 levels are accepted and the next one throws.
        Require(depth < maxNesting, "the hierarchy is too deep");
        object.name = in.ReadText();
        object.tag = in.ReadText();
        const int layer = in.Read<std::uint8_t>();
        Require(layer < layerCount, "bad layer on", object.name);
        object.SetLayer(layer);
        object.SetActive(in.Read<bool>());
        for (std::size_t left = in.ReadCount(); left > 0; --left) {
            Component& component = object.AddComponent(ReadClass(false));
            component.SetEnabled(in.Read<bool>());
        }
        // Numbered only now that all components exist, in the writer's order: the object, its
        // components, then its children. The null that `objects` starts with makes the first
        // object number 1.
        objects.push_back(&object);
        for (const auto& component : object.Components()) {
            objects.push_back(component.get());
            components.push_back(component.get());
        }
        for (std::size_t left = in.ReadCount(); left > 0; --left) {
            // The child's transform class is read as an argument, before the call that reads the
            // rest of the child.
            ReadShape(GameObject::Create("", &object.GetTransform(), ReadClass(true)), depth + 1);
        }
    }

    void ReadComponentFields() {
        for (Component* component : components) ReadFields(Fields::Of(*component), 0);
    }

    std::shared_ptr<Asset> ReadWholeAsset(int depth) {
        const std::string type(in.ReadText());
        const std::shared_ptr<Asset> asset = StoredTypes::CreateAsset(type);
        Require(asset != nullptr, "unexpected class", type);
        // Listed only once whole, so that no asset can come to hold itself.
        const std::size_t number = assets.size();
        // Takes the number before the fields are read, because assets nested in them take the next
        // ones. Until the slot is filled, a repeat of this number is refused.
        assets.emplace_back();
        asset->name = in.ReadText();
        ReadFields(Fields::Of(*asset), depth + 1);
        // Assets nested in full have already been through this call themselves. It may throw to
        // reject the values, as AudioClip does.
        asset->OnFieldsLoaded();
        return assets[number] = asset;
    }

    void RequireEnd() const { Require(in.Rest().empty(), "the entry has bytes left over"); }

private:
    void ReadFields(const Fields& fields, int depth) {
        Require(depth < maxNesting, "the fields are nested too deeply");
        Require(in.Read<std::uint32_t>() == fields.size(), "the fields are those of another version");
        for (const Field& field : fields) ReadValue(field.value, *field.type, field.name, depth);
    }

    void ReadValue(void* value, const FieldType& type, std::string_view name, int depth) {
        switch (type.kind) {
            case Kind::Bool: *static_cast<bool*>(value) = in.Read<bool>(); break;
            case Kind::String: *static_cast<std::string*>(value) = in.ReadText(); break;
            case Kind::Reference: {
                // Not ReadCount, which would compare the number with the bytes left: a reference
                // to object 50 may well be the last 4 bytes of the entry.
                const std::size_t number = in.Read<std::uint32_t>();
                Require(number < objects.size() && type.setObject(value, objects[number]), "bad reference in",
                        name);
                break;
            }
            case Kind::Asset:
                Require(type.setAsset(value, ReadAssetField(depth)), "wrong kind of asset in", name);
                break;
            case Kind::Record:
                // Bytes from a mapped file are not copied; the blob points at them where they are.
                // Without a file, a blob is read like any other record.
                if (file && &type == &FieldTypeOf<Blob>::type)
                    return PointAtBytes(*static_cast<Blob*>(value));
                ReadFields(Fields::Of(value, type), depth + 1);
                break;
            case Kind::List:
            case Kind::Optional: ReadList(value, type, name, depth); break;
            default: in.ReadRaw(value, type.plainSize);
        }
    }

    // Reads by hand what WriteFields makes of a blob: a field count of 1, then a list of bytes,
    // which has the same layout as a text. The blob is given the file as well, since its bytes lie
    // in there.
    void PointAtBytes(Blob& blob) {
        Require(in.Read<std::uint32_t>() == 1, "the fields are those of another version");
        const std::string_view bytes = in.ReadText();
        blob = Blob(file, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }

    void ReadList(void* list, const FieldType& type, std::string_view name, int depth) {
        const std::size_t plainSize = type.element->plainSize;
        // Checks the count against the bytes left before anything is resized, so a damaged count
        // cannot ask for huge amounts of memory. A count of 1000 with 4-byte elements needs 4000
        // more bytes; elements that are not plain are taken to need at least one each.
        const std::size_t size = in.ReadCount(std::max<std::size_t>(plainSize, 1));
        Require(type.resize(list, size), "wrong number of entries in", name);
        if (size > 0 && plainSize > 0) return in.ReadRaw(type.at(list, 0), size * plainSize);
        for (std::size_t i = 0; i < size; ++i) ReadValue(type.at(list, i), *type.element, name, depth);
    }

    std::shared_ptr<Asset> ReadAssetField(int depth) {
        switch (static_cast<AssetForm>(in.Read<std::uint8_t>())) {
            case AssetForm::None: return nullptr;
            case AssetForm::Whole: return ReadWholeAsset(depth);
            case AssetForm::ResourcePath: {
                const std::string path(in.ReadText());
                // Gives the shared instance, so the path must be registered in the program that
                // reads the bundle.
                std::shared_ptr<Asset> asset = Resources::LoadAsset(path);
                Require(asset != nullptr, "there is no resource", path);
                return asset;
            }
            case AssetForm::Repeat: {
                const std::size_t number = in.Read<std::uint32_t>();
                Require(number < assets.size() && assets[number], "bad asset number");
                return assets[number];
            }
        }
        // Reached when the byte is none of the known forms.
        throw DataError("unknown form of asset");
    }

    ByteReader in;
    std::shared_ptr<const MappedFile> file;
    std::vector<Object*> objects{nullptr};
    std::vector<Component*> components;
    std::vector<std::shared_ptr<Asset>> assets;
};

}  // namespace

std::string WriteHierarchy(const GameObject& root) {
    Writer writer(EntryKind::Hierarchy);
    writer.WriteShape(root);
    writer.WriteComponentFields();
    return std::move(writer.out.bytes);
}

std::string WriteAsset(Asset& asset) {
    Writer writer(EntryKind::Asset);
    writer.WriteWholeAsset(asset);
    return std::move(writer.out.bytes);
}

GameObject& ReadHierarchy(std::string_view bytes, Transform* parent) {
    Reader reader(bytes, EntryKind::Hierarchy);
    const auto build = [&](GameObject& root) {
        reader.ReadShape(root, 0);
        reader.ReadComponentFields();
        reader.RequireEnd();
    };
    // ReadClass runs as an argument, before Build can call `build`, so ReadShape starts just
    // behind the class of the root's transform.
    return GameObject::Build("", build, parent, reader.ReadClass(true));
}

std::shared_ptr<Asset> ReadAsset(std::string_view bytes, std::shared_ptr<const MappedFile> file) {
    Reader reader(bytes, EntryKind::Asset, std::move(file));
    std::shared_ptr<Asset> asset = reader.ReadWholeAsset(0);
    // Bytes left over mean that writer and reader disagree about the layout, so the asset is
    // refused although it was read to its end.
    reader.RequireEnd();
    return asset;
}

}  // namespace Brimo::BundleEntry
