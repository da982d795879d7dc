/*
 * Keeps named entries, which are object hierarchies or assets, as bytes behind a checked header,
 * and builds objects from them on request. `entries` maps names to views only: the bytes belong to
 * `texts` for added entries and to the mapped `file` for loaded ones, so these must live as long
 * as the views. `Index` verifies the header and checksum before it fills the map. `StoredTypes`
 * holds the tables that lead from a stored type name to a component type or an asset factory.
 */
#include "engine/assets/Bundle.h"

#include <bit>
#include <thread>

#include "engine/assets/BundleEntry.h"
#include "engine/assets/Bytes.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/MappedFile.h"

namespace Brimo {
namespace {

constexpr std::string_view magic = "BRIMOBDL";
constexpr std::uint32_t formatVersion = 3;

std::map<std::string, const ComponentType*> componentTypes;
std::map<std::string, std::shared_ptr<Asset> (*)()> assetFactories;
const StaticReset reset(componentTypes, assetFactories);

/// Bytes that are summed apart, and then given back if they are a file's.
constexpr std::size_t summedStretch = 1 << 20;
/// A large file is summed on several threads, one for each so many stretches, while the player waits.
constexpr std::size_t stretchesPerThread = 4;
constexpr std::size_t mostThreads = 4;

// The multiplier is odd, so for a given sum two different words never give the same result.
std::uint64_t Mix(std::uint64_t sum, std::uint64_t word) {
    return std::rotl((sum ^ word) * 0x9e3779b97f4a7c15, 29);
}

/// Takes eight bytes at a time in four independent lanes.
std::uint64_t SumStretch(std::string_view bytes) {
    constexpr std::size_t stride = 4 * sizeof(std::uint64_t);
    std::uint64_t a = bytes.size(), b = 1, c = 2, d = 3;
    // The end of the last full stride of 32 bytes. Of 100 bytes, 96 go through the lanes in three
    // rounds, and the remaining 4 are mixed into the first lane one by one.
    const char* const end = bytes.data() + bytes.size() / stride * stride;
    for (const char* at = bytes.data(); at != end; at += stride) {
        const auto word = [at](std::size_t lane) {
            std::uint64_t value;
            // The words may lie at any address, which a copy allows and a cast pointer would not.
            std::memcpy(&value, at + lane * sizeof value, sizeof value);
            return value;
        };
        a = Mix(a, word(0));
        b = Mix(b, word(1));
        c = Mix(c, word(2));
        d = Mix(d, word(3));
    }
    for (const unsigned char byte : std::string_view(end, bytes.data() + bytes.size())) a = Mix(a, byte);
    return Mix(Mix(Mix(a, b), c), d);
}

/// The sum of each stretch, then of those in order, since every baked texture and sound and every level
/// passes through it while the player waits. Bytes of a `file` are paged out as they are summed, so that
/// checking a large one does not take its size in memory.
std::uint64_t Checksum(std::string_view bytes, const MappedFile* file = nullptr) {
    // Rounds up, so 2.5 MiB make three stretches, the last one half full. An empty text has none,
    // and its sum is 0.
    const std::size_t stretches = (bytes.size() + summedStretch - 1) / summedStretch;
    std::vector<std::uint64_t> sums(stretches);
    // Each stretch has its own slot in `sums`, so the threads need no lock.
    const auto sumStretches = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            const std::string_view stretch = bytes.substr(i * summedStretch, summedStretch);
            sums[i] = SumStretch(stretch);
            if (file) file->PageOut(stretch);
        }
    };
    // 3 stretches stay on the calling thread, 10 are shared by two threads, and 40 stop at the
    // limit of four.
    const std::size_t threads = std::clamp<std::size_t>(stretches / stretchesPerThread, 1, mostThreads);
    {
        // Multiplying before dividing leaves no gap between the shares: 13 stretches on three
        // threads split into 0 to 4, 4 to 8 and 8 to 13, each end excluded. The helpers are joined
        // when this scope closes, so `sums` is complete before it is folded below.
        std::vector<std::jthread> helpers;
        for (std::size_t thread = 1; thread < threads; ++thread)
            helpers.emplace_back(sumStretches, stretches * thread / threads,
                                 stretches * (thread + 1) / threads);
        sumStretches(0, stretches / threads);
    }
    // Folding in the order of the stretches makes the result independent of the number of threads.
    std::uint64_t sum = bytes.size();
    for (const std::uint64_t stretchSum : sums) sum = Mix(sum, stretchSum);
    return sum;
}

// A missing entry and one that cannot be decoded end alike: the error is logged and the caller
// gets an empty result, so one bad entry does not stop the others from loading. Exceptions other
// than `DataError` pass through.
template <class Result, class Read>
Result ReadEntry(const std::map<std::string, std::string_view>& entries, const std::string& name, Read read) {
    try {
        const auto entry = entries.find(name);
        if (entry == entries.end()) throw DataError("the bundle has no such entry");
        return read(entry->second);
    } catch (const DataError& error) {
        Log::Error("Cannot load '{}' from its bundle: {}", name, error.what());
        return {};
    }
}

}  // namespace

const ComponentType* StoredTypes::FindComponent(const std::string& name) {
    // Answered without the table, so it needs no registration and still works after a reset.
    if (name == "Transform") return &ComponentType::Of<Transform>();
    const auto found = componentTypes.find(name);
    return found == componentTypes.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> StoredTypes::CreateAsset(const std::string& name) {
    const auto found = assetFactories.find(name);
    return found == assetFactories.end() ? nullptr : found->second();
}

void StoredTypes::Add(const ComponentType& type) {
    // A second type of the same name replaces the first.
    componentTypes[TypeName(type.info)] = &type;
}

void StoredTypes::Add(const std::type_info& type, AssetFactory factory) {
    assetFactories[TypeName(type)] = factory;
}

void Bundle::AddTemplate(const std::string& name, const GameObject& root) {
    Add(name, BundleEntry::WriteHierarchy(root));
}

void Bundle::AddAsset(const std::string& name, Asset& asset) {
    Add(name, BundleEntry::WriteAsset(asset));
}

void Bundle::Add(const std::string& name, std::string bytes) {
    // Each text has its own allocation, so the views in `entries` stay valid when `texts` grows
    // and moves its pointers. Adding a name again redirects the entry, while the old bytes stay in
    // `texts`.
    entries[name] = *texts.emplace_back(std::make_unique<std::string>(std::move(bytes)));
}

std::string Bundle::ToBytes() const {
    ByteWriter body;
    body.WriteCount(entries.size());
    for (const auto& [name, bytes] : entries) {
        body.WriteText(name);
        body.WriteText(bytes);
    }
    return Seal(body.bytes);
}

// The checksum covers the body alone. `Index` reads the header in this same order, so the two must
// change together.
std::string Bundle::Seal(std::string_view body) {
    ByteWriter header{std::string(magic)};
    header.Write(formatVersion);
    header.Write(Checksum(body));
    return header.bytes.append(body);
}

void Bundle::Index(std::string_view bytes) {
    // The version is checked before the checksum, so that a bundle of another version is reported
    // as that and not as damage.
    if (!bytes.starts_with(magic)) throw DataError("it is not a bundle");
    ByteReader in(bytes.substr(magic.size()));
    if (in.Read<std::uint32_t>() != formatVersion) throw DataError("it is a bundle of another version");
    if (const auto sum = in.Read<std::uint64_t>(); sum != Checksum(in.Rest(), file.get()))
        throw DataError("its checksum is wrong");

    for (std::size_t left = in.ReadCount(); left > 0; --left) {
        const std::string name(in.ReadText());
        // The name is copied, but the bytes remain a view into the text being indexed. If a name
        // occurs twice, the later entry wins.
        entries[name] = in.ReadText();
    }
}

std::unique_ptr<Bundle> Bundle::FromBytes(std::string_view bytes) {
    auto bundle = std::make_unique<Bundle>();
    // Indexes a copy, so the caller's bytes may go away afterwards. Unlike `LoadFile`, this lets
    // the `DataError` reach the caller.
    bundle->Index(*bundle->texts.emplace_back(std::make_unique<std::string>(bytes)));
    return bundle;
}

std::unique_ptr<Bundle> Bundle::LoadFile(const std::filesystem::path& file) {
    auto bundle = std::make_unique<Bundle>();
    bundle->file = MappedFile::Open(file);
    // Null stands both for a file that cannot be opened and for a damaged one; only damage is
    // logged here.
    if (!bundle->file) return nullptr;
    try {
        bundle->Index(bundle->file->Bytes());
        return bundle;
    } catch (const DataError& error) {
        Log::Error("{} is damaged: {}", file.string(), error.what());
        return nullptr;
    }
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

Ref<GameObject> Bundle::Instantiate(const std::string& name, Transform* parent) const {
    return ReadEntry<Ref<GameObject>>(
        entries, name, [&](std::string_view bytes) { return &BundleEntry::ReadHierarchy(bytes, parent); });
}

std::shared_ptr<Asset> Bundle::LoadAsset(const std::string& name) const {
    auto asset = ReadEntry<std::shared_ptr<Asset>>(entries, name, [&](std::string_view bytes) {
        // An entry that was added after the loading is not in the file.
        return BundleEntry::ReadAsset(bytes, texts.empty() ? file : nullptr);
    });
    // Also reached after an entry failed to load, since `ReadEntry` turns a `DataError` into an
    // empty result.
    if (file) file->PageOut();
    return asset;
}

}  // namespace Brimo
