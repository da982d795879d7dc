/*
 * Turns the text of a level file into items in the scene. Size and item count are checked before
 * the text is parsed. A reader then takes the header, creates the items, links them to their
 * parents, looks for cycles, and places them from the roots outwards before it settles free ends
 * and materials. That order matters, because an item's defaults come from a parent that is already
 * configured. When building fails, the half-built level is removed from the scene.
 */
#include "level/files/LevelFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/MeshRenderer.h"
#include "level/LevelController.h"
#include "level/LevelSettingsData.h"
#include "level/files/CourseCheck.h"
#include "level/files/ErrorTrap.h"
#include "level/files/ItemClass.h"
#include "level/files/TerrainShorthand.h"
#include "level/items/LevelCheckpointV2.h"
#include "level/items/LevelTerrain.h"
#include "level/items/LevelTerrainEdge.h"
#include "level/items/LevelTerrainLink.h"

namespace Brimo::LevelFile {
namespace {

constexpr std::size_t mostItems = 2000;
/// Bytes. Far more than any level needs: the largest that the game ships holds 13 KB, and 2,000 items of 500
/// characters each fit. A larger file is refused before it is read, let alone parsed.
constexpr std::uintmax_t largestFile = 1 << 20;
/// Further out, floats are too coarse for pieces to meet.
constexpr float farthestPosition = 5000.0f;

void Require(bool condition, std::string_view reason) {
    if (!condition) throw DataError(std::string(reason));
}

/// Counts the entries of the file's list "items" as the text goes by, building nothing, and stops at the
/// first one too many: a file of a million items is refused in the time its first items take to read.
class ItemCounter final : public nlohmann::json_sax<Json::Value> {
public:
    bool HasTooMany() const { return hasTooMany; }

    bool null() override { return Entry(); }
    bool boolean(bool) override { return Entry(); }
    bool number_integer(number_integer_t) override { return Entry(); }
    bool number_unsigned(number_unsigned_t) override { return Entry(); }
    bool number_float(number_float_t, const string_t&) override { return Entry(); }
    bool string(string_t&) override { return Entry(); }
    bool binary(binary_t&) override { return Entry(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(depth == memberDepth && member == "items"); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Names inside nested objects come at a greater depth and must not replace the member that the
    // next array belongs to.
    bool key(string_t& name) override {
        if (depth == memberDepth) member = name;
        return true;
    }
    /// The reader that follows says what is wrong.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    /// The members of the file's object.
    static constexpr int memberDepth = 1;

    // Counts the direct entries of the list: with a number and an object in "items", both arrive
    // at depth 2 and make 2, while the object's own values arrive at depth 3 and are passed over.
    // Item 2,001 sets the flag, and the false returned for it ends the parse.
    bool Entry() {
        if (isInItems && depth == memberDepth + 1) hasTooMany = ++count > mostItems;
        return !hasTooMany;
    }
    // An object or array is itself an entry of what encloses it, so it is counted before the depth
    // rises.
    bool Open(bool opensItems) {
        const bool goesOn = Entry();
        ++depth;
        if (opensItems) {
            isInItems = true;
            count = 0;
        }
        return goesOn;
    }
    bool Close() {
        --depth;
        if (depth == memberDepth) isInItems = false;
        return true;
    }

    int depth = 0;
    string_t member;
    bool isInItems = false;
    std::size_t count = 0;
    bool hasTooMany = false;
};

void RefuseTooLarge(std::uintmax_t size) {
    Require(
        size <= largestFile,
        fmt::format("the file holds {} bytes, more than the {} that a level may take", size, largestFile));
}

void RefuseTooManyItems(std::string_view text) {
    ItemCounter counter;
    // The result is ignored, because broken text ends this pass early and Json::Parse then reports
    // it.
    Json::Value::sax_parse(text, &counter);
    Require(!counter.HasTooMany(), fmt::format("a level may have at most {} items", mostItems));
}

/// What a line of the file says besides the item's own settings.
struct Line {
    std::string key;
    std::string className = "LevelTerrain";
    // Absent means the latest track; an empty text hangs the item on nothing.
    std::optional<std::string> parent;
    std::optional<Vec2> at;
    std::optional<Vec3> jump;

    void DescribeFields(Fields& fields) {
        fields("key", key);
        fields("class", className);
        fields("parent", parent);
        fields("at", at);
        fields("jump", jump);
    }
};

// One item while it is read. The parent and children point into Reader::nodes, so that vector must
// not grow once Link has run.
struct Node {
    const Json::Value* json = nullptr;
    Line line;
    const ItemClass* itemClass = nullptr;
    Ref<LevelItem> item;
    Node* parent = nullptr;
    std::vector<Node*> children;
};

bool IsEnd(int surfaceIndex) {
    return surfaceIndex == 0 || surfaceIndex == 1;
}

/// The width of the nearest terrain up the tree, where the branch leaves it.
std::optional<float> InheritedWidth(const LevelItem& item) {
    // Climbs past parents that are not terrain, and then measures where the last of them is
    // anchored on the piece. Gives nothing when no terrain lies above.
    for (const LevelItem* child = &item; child->anchorParent; child = child->anchorParent.Get()) {
        if (const auto piece = child->anchorParent.As<LevelTerrainPiece>())
            return piece->GetWidthAt(child->anchorSurfaceIndex, child->anchorSurfacePoint);
    }
    return std::nullopt;
}

void TakeWidth(const Ref<LevelItem>& item, float width) {
    if (const auto terrain = item.As<LevelTerrain>()) terrain->backbone.widthInitial = width;
    if (const auto edge = item.As<LevelTerrainEdge>()) edge->width = width;
    if (const auto gate = item.As<LevelCheckpointV2>()) gate->size = width;
    // The end by which the link hangs takes the width, and the other end keeps its own.
    if (const auto link = item.As<LevelTerrainLink>())
        (link->pivotSurfaceIndex == 1 ? link->widthOut : link->widthIn) = width;
}

/// Whether the item is a block that carries on from an end of another block, so that neither needs a lid.
bool ContinuesBlock(const LevelItem& item) {
    // The blocks must meet end to end, with no offset, less than half a degree of turn, and the
    // same x on both surfaces. A block that stands on another's top does not count.
    return dynamic_cast<const LevelTerrain*>(&item) && item.anchorParent.As<LevelTerrain>() &&
           IsEnd(item.pivotSurfaceIndex) && IsEnd(item.anchorSurfaceIndex) &&
           Math::Approximately(item.offsetPosition, Vec3()) &&
           Math::Angle(item.offsetRotation, Quat()) < 0.5f &&
           item.anchorSurfacePoint.x == item.pivotSurfacePoint.x;
}

/// Levels the item, and moves it from its anchor along level axes.
void Jump(LevelItem& item, Vec3 offset) {
    const OrientedPoint anchor = LevelItem::TurnedAround(item.GetParentAnchoringPoint());
    // The anchor's slope is dropped and its heading kept, so an offset means the same from a
    // climbing track as from a flat one. An anchor that points straight up or down leaves no
    // heading and is refused.
    const Vec3 heading = Math::ProjectOnPlane(anchor.Forward(), Dir::up);
    Require(Math::Length(heading) > 0.01f, "a jump must leave from an end of its parent");
    const Quat level = Math::LookRotation(heading);
    item.SetPosition(anchor.position + level * (offset + item.offsetPosition), EditSpace::World);
    item.SetRotation(level * item.offsetRotation, EditSpace::World);
}

// A comparison with NaN is false, so a position that is not a number is refused as well. Bounds
// are tested as a sphere: a centre 4,990 out with a diagonal of 30 reaches 4,990 + 15 = 5,005,
// which is too far.
void CheckReach(const LevelItem& item) {
    Require(Math::Length(item.worldPosition) < farthestPosition, "it is too far from the origin");
    for (const Ref<MeshRenderer>& renderer : item.GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->GetBounds();
        Require(bounds.IsEmpty() ||
                    Math::Length(bounds.Center()) + Math::Length(bounds.Size()) * 0.5f < farthestPosition,
                "it reaches too far from the origin");
    }
}

class Reader {
public:
    explicit Reader(AuthoredLevel& level) : level(level) {}

    void Read(Json::Value document) {
        Require(document.is_object() && document["items"].is_array(),
                "expected an object with a list \"items\"");
        const Json::Value items = std::move(document["items"]);
        ReadHeader(std::move(document));

        for (const Json::Value& json : items) nodes.emplace_back().json = &json;
        // Every item is created before the first is linked, so a line may name a parent further
        // down the file.
        for (Node& node : nodes) About(node, [&] { Create(node); });
        for (Node& node : nodes) About(node, [&] { Link(node); });
        // Items in a ring all have a parent, so BuildBranch, which starts from those without one,
        // would leave them out unnoticed.
        for (Node& node : nodes)
            About(node,
                  [&] { Require(!node.item->ExistsInChildren(*node.item), "its parents form a cycle"); });

        // Two passes: a piece can tell that it joins its parent only once it has been placed.
        for (Node& node : nodes) {
            if (!node.parent) BuildBranch(node);
        }
        for (Node& node : nodes) CloseFreeEnds(node);
        level.controller->Refresh();
        errors.Rethrow();
        for (Node& node : nodes) About(node, [&] { node.item->FillMaterialSlots(); });
    }

private:
    /// Runs a step, and names the item in whatever goes wrong.
    template <class Step>
    void About(const Node& node, Step step) const {
        try {
            step();
            // Raised after each step, so a logged error is pinned on the item whose step caused
            // it.
            errors.Rethrow();
        } catch (const std::exception& error) {
            throw DataError(fmt::format("item '{}': {}", KeyOf(node), error.what()));
        }
    }

    // An item without a key goes by its place in the file, so the third is "#3". The node must be
    // an element of nodes, since the place comes from its address.
    std::string KeyOf(const Node& node) const {
        return node.line.key.empty() ? fmt::format("#{}", &node - nodes.data() + 1) : node.line.key;
    }

    void ReadHeader(Json::Value header) {
        if (header.contains("pilot")) level.pilotHints = Json::Print(header["pilot"]);
        header.erase("pilot");
        header.erase("items");
        Fields fields = Fields::Of(*level.controller);
        fields("id", level.id);
        fields("version", level.version);
        fields("idea", level.idea);
        Json::ReadFields(header, fields, Json::Dialect::Authored);
        Require(header.contains("id") && level.id >= 0 && level.version >= 0,
                "id and version must be 0 or more");
        // The level's id picks the environment when the file names none, so the id must be read
        // first.
        if (!header.contains("environmentID"))
            level.controller->environmentID = LevelSettingsData::GetEnvironmentForLevel(level.id);
        errors.Rethrow();
    }

    void Create(Node& node) {
        Json::ReadFields(*node.json, Fields::Of(node.line), Json::Dialect::Record);
        // Checked before this item's own entry is added. Place names take part too: a key "#3"
        // clashes with a third item that has no key.
        Require(!level.Find(KeyOf(node)), "another item has this key");
        node.itemClass = ItemClass::Find(node.line.className);
        Require(node.itemClass, fmt::format("unknown class \"{}\"", node.line.className));
        node.item = node.itemClass->create(node.itemClass->name, level.controller->GetTransform());

        // The parent is settled before latestTrack moves on, so a track hangs on the one before it
        // and not on itself. The first item finds no latest track and becomes a root unless it
        // names a parent.
        level.entries.push_back(
            {KeyOf(node), node.line.parent.value_or(latestTrack), node.line.className, node.item});
        if (node.itemClass->role == ItemClass::Role::Track) latestTrack = KeyOf(node);
    }

    void Link(Node& node) {
        const std::string& parentKey = level.entries[&node - nodes.data()].parentKey;
        if (parentKey.empty()) return;
        const AuthoredLevel::Entry* const parent = level.Find(parentKey);
        Require(parent, fmt::format("unknown parent \"{}\"", parentKey));
        // Entries and nodes run in the same order, so an index into one fits the other.
        node.parent = &nodes[parent - level.entries.data()];
        node.parent->children.push_back(&node);
        // Surface 0 and its centre stand in until Configure sets the real anchor; the cycle check
        // needs the parent link now.
        node.item->SetParentAchoringPoint(parent->item, 0, LevelItem::surfaceCenter, false, false);
    }

    // Settings are checked before Refresh uses them, and reach is checked on the result. Children
    // follow, outside this item's About, so an error in one carries its own key alone.
    void BuildBranch(Node& node) {
        About(node, [&] {
            Configure(node);
            node.item->CheckSettings();
            node.item->Refresh();
            CheckReach(*node.item);
        });
        for (Node* const child : node.children) BuildBranch(*child);
    }

    /// Defaults depend on what the line says, and the line overrides defaults: so it is read again after
    /// each.
    static void Configure(Node& node) {
        LevelItem& item = *node.item;
        const Ref<LevelTerrain> terrain = node.item.As<LevelTerrain>();
        TerrainShorthand shorthand;
        Line line;
        Fields fields = Fields::Of(line);
        item.DescribeSettings(fields);
        if (terrain) shorthand.DescribeFields(fields);
        const auto read = [&] { Json::ReadFields(*node.json, fields, Json::Dialect::Authored); };

        item.anchorSurfaceIndex = DefaultAnchorSurface(node);
        read();
        CheckSurface("pivotSurfaceIndex", item.pivotSurfaceIndex, item);
        item.pivotSurfacePoint = item.GetSurfaceDefaultRelativePosition(item.pivotSurfaceIndex);
        if (item.anchorParent) {
            // The -1 that a prop gets on a parent without a top surface is refused here, unless
            // the line named a surface.
            CheckSurface("anchorSurfaceIndex", item.anchorSurfaceIndex, *item.anchorParent);
            item.anchorSurfacePoint = line.at.value_or(
                item.anchorParent->GetSurfaceDefaultRelativePosition(item.anchorSurfaceIndex));
        }
        // A surface point given in the line wins over the default, and must be in place before the
        // width is measured there.
        read();
        if (const std::optional<float> width = InheritedWidth(item)) TakeWidth(node.item, *width);
        // The line's own width settings replace the inherited one before the shorthand reckons
        // with it: an initial width of 6 and a widthTo of 10 give a width scale of 4.
        read();
        if (terrain) shorthand.ApplyTo(*terrain);
        // Settings spelled out in the line win over what the shorthand derived.
        read();
        // Comes last, as it works from the final anchor and offsets.
        if (line.jump) Jump(item, *line.jump);
    }

    // The parent must be configured already, as its pivot decides: a LevelTerrain hung by surface
    // 0 is left by 1, and one hung by 1 is left by 0.
    static int DefaultAnchorSurface(const Node& node) {
        if (!node.parent) return -1;
        const ItemClass& parentClass = *node.parent->itemClass;
        if (node.itemClass->role == ItemClass::Role::Prop) return parentClass.topSurface;
        // A piece that hangs by its exit is left by its entrance.
        return node.parent->item->pivotSurfaceIndex == parentClass.exitSurface ? 0 : parentClass.exitSurface;
    }

    static void CheckSurface(std::string_view field, int index, const LevelItem& owner) {
        Require(index >= 0 && index < owner.GetSurfacesCount(),
                fmt::format("{} must be 0 to {}", field, owner.GetSurfacesCount() - 1));
    }

    // An end is free unless this block continues its parent there or a child continues from it.
    // For two joined blocks in a row, the first gets rear true and front false, the second the
    // reverse. Values that the line gives are kept.
    static void CloseFreeEnds(const Node& node) {
        const Ref<LevelTerrain> terrain = node.item.As<LevelTerrain>();
        if (!terrain) return;
        const auto isFree = [&](int end) {
            return !(terrain->pivotSurfaceIndex == end && ContinuesBlock(*terrain)) &&
                   std::ranges::none_of(node.children, [&](const Node* child) {
                       return child->item->anchorSurfaceIndex == end && ContinuesBlock(*child->item);
                   });
        };
        if (!node.json->contains("meshShrinkRearBottom")) terrain->meshShrinkRearBottom = isFree(0);
        if (!node.json->contains("meshShrinkFrontBottom")) terrain->meshShrinkFrontBottom = isFree(1);
    }

    AuthoredLevel& level;
    std::vector<Node> nodes;  ///< In the order of `level.entries`.
    std::string latestTrack;
    ErrorTrap errors;
};

}  // namespace

std::filesystem::path PathOf(int levelID) {
    // The number takes three digits or more: 7 gives 007.json and 1234 gives 1234.json.
    return Application::AssetsFolder() / "levels" / fmt::format("{:03}.json", levelID);
}

std::string Read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A failed size query is left for the read below to report.
    if (!error) RefuseTooLarge(size);
    // Bounded again, for a file that grows in the meantime.
    std::optional<std::string> text = Files::Read(file, largestFile);
    Require(text.has_value(), "the file cannot be read");
    return std::move(*text);
}

AuthoredLevel Build(std::string_view text) {
    RefuseTooLarge(text.size());
    RefuseTooManyItems(text);
    Json::Value document = Json::Parse(text);
    const EditModeScope editMode;
    AuthoredLevel level;
    level.controller = LevelController::CreateLevel();
    try {
        Reader(level).Read(std::move(document));
    } catch (...) {
        Scene::DestroyImmediate(level.controller->GetGameObject());
        throw;
    }
    return level;
}

AuthoredLevel Load(const std::filesystem::path& file) {
    try {
        return Build(Read(file));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

AuthoredLevel LoadPlayable(const std::filesystem::path& file) {
    // Stays outside the try, since errors of Load already name the file.
    AuthoredLevel level = Load(file);
    try {
        const EditModeScope editMode;
        CheckCourse(level);
    } catch (const DataError& error) {
        Scene::DestroyImmediate(level.controller->GetGameObject());
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
    return level;
}

}  // namespace Brimo::LevelFile
