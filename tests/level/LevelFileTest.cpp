/*
 * Turns level texts into levels and checks the geometry, the refusals and the baked bundle files.
 * A text takes one of three ways: Build gives a live level to measure, Bake writes a bundle, and
 * LoadPlayable opens the file for a playtest. Refusals arrive as DataError and are compared by
 * their message, which names the item by its key or by its number. Tests that build or load levels
 * several times destroy the objects in between, since all of them share one scene.
 */
#include "LevelTest.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/DataError.h"
#include "engine/core/Strings.h"
#include "engine/physics/CollisionTree.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "level/LevelController.h"
#include "level/LevelSettingsData.h"
#include "level/files/ItemClass.h"
#include "level/items/LevelTerrain.h"

namespace Brimo {
namespace {

using testing::HasSubstr;

class LevelFileTest : public LevelTest {
protected:
    // Gives the message of the DataError, or "accepted" if the bake went through, so a test can
    // compare either outcome as text. Other exceptions pass through and fail the test.
    std::string RefusalOf(const std::string& text) {
        try {
            Bake(text);
        } catch (const DataError& error) {
            return error.what();
        }
        return "accepted";
    }
    /// What the playtest says when it opens the same text.
    std::string PlaytestRefusalOf(const std::string& text) {
        EXPECT_TRUE(Files::Write(dataFolder / "level.json", text));
        try {
            // The loaded level is destroyed at once, because a test that calls this in a loop
            // expects an empty scene at its end.
            Scene::DestroyImmediate(
                LevelFile::LoadPlayable(dataFolder / "level.json").controller->GetGameObject());
        } catch (const DataError& error) {
            return error.what();
        }
        return "accepted";
    }
};

TEST_F(LevelFileTest, ShapeWordsEndWhereTheySay) {
    // Each row gives the members of one item and where the track must stand after it. A turn is
    // degrees and radius: -540 at radius 10 is one and a half rounds to the left, which ends 20 to
    // the left and facing back. A kick of 3 over 8 ends with a slope of 0.75, twice its average,
    // hence the heading (0, 0.6, 0.8). The jump after it is measured from (0, 3, 8) along level
    // axes: adding (1, -2, 5) and a straight of 1 gives (1, 1, 14).
    const struct {
        const char* words;
        Vec3 end;
        Vec3 heading;
        float width;
    } cases[]{
        {R"("straight": 12, "widthTo": 3)", {0, 0, 12}, Dir::forward, 3},
        {R"("turn": [90, 10], "bank": 20, "rise": 3)", {10, 3, 10}, Dir::right, 6},
        {R"("turn": [-540, 10], "rise": -9)", {-20, -9, 0}, Dir::back, 6},
        {R"("straight": 20, "shift": -4, "hump": 2)", {-4, 0, 20}, Dir::forward, 6},
        {R"("straight": 8, "kick": 3)", {0, 3, 8}, {0, 0.6f, 0.8f}, 6},
        {R"("straight": 8, "kick": 3}, {"straight": 1, "jump": [1, -2, 5])", {1, 1, 14}, Dir::forward, 6},
        {R"("straight": 8, "backbone": {"zScale": 5})", {0, 0, 5}, Dir::forward, 6},
    };
    for (const auto& [words, end, heading, width] : cases) {
        SCOPED_TRACE(words);
        // A straight of length 1 follows the tested item. Its first point is thus the end of that
        // item, and its last point lies one heading further. It names no width, so it also shows
        // which width is handed on.
        const AuthoredLevel level =
            LevelFile::Build(FileOf(fmt::format(R"({{"width": 6, {}}}, {{"straight": 1}})", words)));
        const std::vector<TrackPoint> next = level.CenterLines().back().points;
        EXPECT_THAT(next.front().position, IsNear(end, 0.01f));
        EXPECT_THAT(next.back().position, IsNear(end + heading, 0.01f));
        // A bank must have levelled out by the end of its piece, or the next one would start
        // tilted.
        EXPECT_NEAR(next.back().up.x, 0.0f, 1e-3f);
        EXPECT_NEAR(next.back().width, width, 1e-3f);
    }
}

TEST_F(LevelFileTest, ABankLeansIntoItsTurn) {
    for (const int side : {-1, 1}) {
        const auto line =
            LevelFile::Build(FileOf(fmt::format(R"({{"turn": [{}, 20], "bank": 30}})", side * 10)))
                .CenterLines()[0]
                .points;
        // The bank is measured at the middle of the turn because it fades out towards the ends.
        // There 30 degrees give an up.x of about 0.5, with the sign of the turn's side.
        EXPECT_GT(line[line.size() / 2].up.x * static_cast<float>(side), 0.4f);
    }
}

TEST_F(LevelFileTest, TheCourseIsOneUnbrokenLineWithoutItsBranches) {
    // The second item hangs on "first" again, which leaves "branch" as a dead end that the course
    // must skip. The items with pivotSurfaceIndex 1 are attached by their far end, so their own
    // lines run against the course and have to be turned round to join up.
    const AuthoredLevel level = LevelFile::Build(CourseOf(R"({"key": "branch", "turn": [90, 9]},
        {"parent": "first", "class": "LevelTerrainLink", "widthOut": 3}, {"turn": [40, 9], "pivotSurfaceIndex": 1},
        {"class": "LevelTerrainLink", "pivotSurfaceIndex": 1, "widthIn": 8})"));
    const std::vector<TrackLine> course = level.CenterLinesToFinish();
    ASSERT_EQ(course.size(), 5u);
    for (std::size_t i = 1; i < course.size(); ++i) {
        EXPECT_THAT(course[i].points.front().position, IsNear(course[i - 1].points.back().position, 0.01f));
        EXPECT_NEAR(course[i].points.front().width, course[i - 1].points.back().width, 1e-3f);
    }
}

TEST_F(LevelFileTest, OnlyFreeEndsGetALid) {
    const AuthoredLevel level =
        LevelFile::Build(FileOf(R"({"turn": [33, 9], "rise": 1}, {}, {"jump": [0, 0, 3]})"));
    // Writes two characters for each piece, a bracket for an end with a lid and a dash for one
    // without. The first two pieces touch, so they have lids only at their outer ends. The jump
    // leaves a gap before the third, which therefore has both: "[-", "-]", "[]".
    std::string lids;
    for (const AuthoredLevel::Entry& entry : level.entries) {
        const LevelTerrain& terrain = *entry.item.As<LevelTerrain>();
        lids += {terrain.meshShrinkRearBottom ? '[' : '-', terrain.meshShrinkFrontBottom ? ']' : '-'};
    }
    EXPECT_EQ(lids, "[--][]");
}

TEST_F(LevelFileTest, TooManyItemsAreRefusedBeforeTheRestOfTheFileIsRead) {
    // The file breaks off after its items, so a reader that went on would find that first. Each pair is two
    // entries of the list, of which only the objects could be items.
    const auto brokenOffAfter = [](int pairs) {
        // The brackets inside the "idea" string are text, and a reader that counts nesting must
        // not take them for structure.
        std::string text = R"({"id": 7, "idea": "[{", "items": [)";
        for (int pair = 0; pair < pairs; ++pair) text += R"({"key": "k", "offsetPosition": [0, 0, 0]}, 3, )";
        return text;
    };
    // 1001 pairs are 2002 entries and exceed the limit, though only 1001 of them are objects. 1000
    // pairs are exactly 2000 entries, which is still allowed, so the reader goes on to the broken
    // end.
    EXPECT_THAT(RefusalOf(brokenOffAfter(1001)),
                HasSubstr("level.json: a level may have at most 2000 items"));
    EXPECT_THAT(RefusalOf(brokenOffAfter(1000)), HasSubstr("level.json: parse error"));
}

TEST_F(LevelFileTest, BadInputIsRefusedAndLeavesTheOldBundle) {
    // A good level is baked first, so that there is a bundle which the refused bakes below could
    // damage.
    const std::filesystem::path bundle = Bake(CourseOf("{}")).bundleFile;
    const std::optional<std::string> bytes = Files::Read(bundle);
    // Eight checkpoints come before "x", which makes it the ninth, one more than the finish has
    // lights for.
    std::string keys = R"({"key": "x", "class": "LevelCheckpoint"})";
    for (int i = 0; i < 8; ++i) keys = R"({"class": "LevelCheckpoint"},)" + keys;
    // Each spawner stays within its own limit of 64, and only the sum is too high: "x" brings it
    // to 513, one over the 512. The error has to name the spawner that crosses the limit.
    std::string spawners = R"({"key": "x", "class": "LevelProjectileSpawner", "length": 24})";
    for (int i = 0; i < 73; ++i) spawners = R"({"class": "LevelObjectSpawner"},)" + spawners;

    // Puts one item "x" with the given members into a course that is otherwise good. The members
    // may also close the item and open another, as the case with two spawnpoints does.
    const auto with = [](const std::string& members) { return CourseOf(R"({"key": "x", )" + members + "}"); };
    // Each text is paired with a part of the message it must cause. A few follow from arithmetic:
    // the long "idea" has 1048576 dots and 34 bytes around them, 1048610 in all, and a projectile
    // that flies 100 units at speed 1 with an interval of 1 has 100 of its kind in the air.
    // Numbers fail at different stages: 1e30 is still a finite float and is refused for its size,
    // while 1e99 doesn't fit and is refused as not finite.
    std::vector<std::pair<std::string, std::string>> cases{
        {"{", "level.json: parse error"},
        {"[]", "expected an object"},
        {R"({"items": []})", "id and version"},
        {R"({"id": 7, "colour": 1, "items": []})", "colour: unknown field"},
        {R"({"id": 7, "environmentID": 9, "items": [{}]})", "'#1': there are no materials"},
        {FileOf("3"), "'#1': expected an object"},
        {with(R"("backbone": {"zScal": 1})"), "'x': backbone.zScal: unknown field"},
        {with(R"("worldPosition": [0, 0, 0])"), "'x': worldPosition: unknown field"},
        {with(R"("class": "LevelLoop")"), "'x': unknown class"},
        {with(R"("parent": "nobody")"), "'x': unknown parent"},
        {with(R"("parent": "last")"), "'x': its parents form a cycle"},
        {CourseOf(R"({"key": "first"})"), "'first': another item has this key"},
        {with(R"("anchorSurfaceIndex": 3)"), "'x': anchorSurfaceIndex must be 0 to 2"},
        {with(R"("pivotSurfaceIndex": -1)"), "'x': pivotSurfaceIndex must be 0 to 2"},
        {with(R"("backbone": {"xWave": "CircleCos"})"), "'x': the backbone is not valid"},
        {with(R"("backbone": {"zScale": 0})"), "'x': the backbone is not valid"},
        {with(R"("straight": 1e30)"), "'x': the backbone is"},
        {with(R"("straight": 1e99)"), "'x': straight: the number is not finite"},
        {with(R"("offsetPosition": [1e30, 0, 0])"), "'x': it is too far"},
        {with(R"("class": "LevelTerrainEdge", "width": 1e30)"), "'x': it reaches too far"},
        {with(R"("class": "LevelPushBall", "size": 1e7)"), "'x': it reaches too far"},
        {with(R"("meshLengthRezolution": 0)"), "'x': a resolution"},
        {with(R"("widthTo": -1)"), "'x': the width must stay above 0"},
        {with(R"("turn": [90, 3])"), "'x': the radius"},
        {with(R"("turn": [90, 30], "straight": 3)"), "'x': a turn takes neither"},
        {with(R"("class": "LevelTerrainEdge", "cornerRadius": 4)"), "'x': width must be at least twice"},
        {with(R"("class": "LevelTerrainEdge", "meshCornerRezolution": 0)"), "'x': a resolution"},
        {with(R"("class": "LevelTerrainLink", "widthOut": 6)"), "'x': widthIn must exceed"},
        {with(R"("class": "LevelTerrainTemporary", "fadeTime": 0)"), "'x': fadeTime"},
        {with(R"("class": "LevelCheckpointV2", "size": 0.5)"), "'x': size"},
        {with(R"("class": "LevelStart")"), "'x': a level needs exactly one LevelStart"},
        {FileOf(R"({}, {"class": "LevelStart"})"), "level.json: a level needs exactly one LevelFinish"},
        {with(R"("class": "LevelSpawnpoint", "at": [1.2, 0.5])"), "'x': there is no ground"},
        {with(R"("class": "LevelSpawnpoint", "parent": "last"}, {"class": "LevelSpawnpoint")"),
         "'x': it is spawnpoint 1"},
        {CourseOf(keys), "'x': the finish has lights for only 8"},
        {FileOf(R"({"straight": 20, "width": 7.2}, {"class": "LevelStart"}, {"key": "x", "parent": "",
                    "class": "LevelFinish"})"),
         "'x': it hangs on no track"},
        {R"({"id": 7, "idea": ")" + std::string(1 << 20, '.') + R"(", "items": []})",
         "level.json: the file holds 1048610 bytes, more than the 1048576"},
        {with(R"("class": "LevelObjectSpawner", "interval": 0.001)"),
         "'x': an interval of 0.001 keeps 6088 objects alive at once, more than the 64"},
        {with(R"("class": "LevelObjectSpawner", "objectType": "box", "interval": 0.05, "spawningSpeed": 40)"),
         "'x': an interval of 0.05 keeps 70 objects"},
        {with(R"("class": "LevelProjectileSpawner", "length": 100, "projectileSpeed": 1)"),
         "'x': an interval of 1 keeps 100 objects"},
        {CourseOf(spawners),
         "'x': with the spawners before it, it keeps 513 objects alive at once, more than the 512"},
    };
    // A wave's periods are counted from its start to its finish, so from -3 to 1 is 4. Each text
    // brings the closing brace of the backbone itself, which lets one of them add a member of the
    // item after it.
    const std::pair<const char*, const char*> waves[]{
        {R"("yWave": "Sine", "yScale": 1, "yFinish": 1e9})", "yWave runs 1e+09 periods"},
        {R"("yWave": "Quint", "yScale": 1, "yStart": -3, "yFinish": 1})", "yWave runs 4 periods"},
        {R"("xWave": "ArcCos", "zWave": "ArcSin", "arcDegrees": 30, "xFinish": 5000, "zFinish": 5000})",
         "xWave runs 5000 periods"},
        {R"("xWave": "CircleCos", "zWave": "CircleSin", "xScale": 1, "zScale": 1, "arcDegrees": 180,
            "xFinish": 20, "zFinish": 20}, "meshLengthRezolution": 2)",
         "xWave runs 20 periods"},
        {R"("twistWave": "Sine", "twistScale": 10, "twistFinish": 100})", "twistWave runs 100 periods"},
        {R"("widthWave": "Cubic", "widthScale": 1, "widthFinish": 1e8})", "widthWave runs 1e+08 periods"},
    };
    for (const auto& [backbone, reason] : waves)
        cases.emplace_back(with(fmt::format(R"("straight": 20, "backbone": {{{})", backbone)),
                           fmt::format("'x': backbone: the {}", reason));
    // The bake and the playtest must refuse a text for the same reason, so that a level can't pass
    // one and then fail the other.
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT(RefusalOf(text), HasSubstr(reason));
        EXPECT_THAT(PlaytestRefusalOf(text), HasSubstr(reason));
    }
    EXPECT_EQ(Files::Read(bundle), bytes);
    // A level refused halfway has already created objects. Each failure must remove its own, or
    // they would pile up here.
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(LevelFileTest, AnErrorLogOrAFullDiskFailsTheBake) {
    // The gate turns down file operations directly inside a LevelBundles folder and lets the
    // others through, so only the writing of the bundle fails.
    Files::SetGate([](Files::Operation, const std::filesystem::path& file) {
        return file.parent_path().filename() != "LevelBundles";
    });
    EXPECT_THAT(RefusalOf(CourseOf("{}")), HasSubstr("cannot write"));

    ExpectError("LevelObject not created");
    // Replaces the mesh by an asset of another type under the same name. The checkpoint can't be
    // created then, which is logged as an error and not thrown, and the bake must turn that log
    // entry into a refusal of "x". The error has to be announced beforehand, as it is expected
    // here.
    Resources::Remove("Meshes/Track/GateSide");
    Resources::AddAsset("Meshes/Track/GateSide", [] { return std::make_shared<Asset>(); });
    EXPECT_THAT(RefusalOf(CourseOf(R"({"key": "x", "class": "LevelCheckpointV2"})")),
                HasSubstr("'x': CP 0 V2"));
}

TEST_F(LevelFileTest, TheSameFileGivesTheSameBytes) {
    const std::string text = Files::Read(LevelFile::PathOf(1)).value();
    const std::optional<std::string> first = Files::Read(Bake(text).bundleFile);
    // Another level is baked in between, so that counters or caches left over from it would show
    // up as different bytes.
    Bake(CourseOf("{}"));
    // Compares inside EXPECT_TRUE, which keeps a failure from printing two whole bundles.
    EXPECT_TRUE(Files::Read(Bake(text).bundleFile) == first);
}

TEST_F(LevelFileTest, EveryClassBakesWithAllItsMaterials) {
    for (const ItemClass& itemClass : ItemClass::All()) {
        SCOPED_TRACE(itemClass.name);
        // The course brings its own start and finish, and a second one of either would be refused.
        if (itemClass.name == "LevelStart" || itemClass.name == "LevelFinish") continue;
        const std::string text = CourseOf(fmt::format(R"({{"class": "{}"}})", itemClass.name));
        Bake(text);
        // The bake leaves only a file, so the same text is built once more to get live renderers
        // to look at.
        const Ref<LevelController> controller = LevelFile::Build(text).controller;
        controller->PrepareForGame();
        for (const auto& renderer : controller->GetGameObject().GetComponentsInChildren<MeshRenderer>(true)) {
            // Materials are matched to submeshes by index, so the counts must agree as well as the
            // entries being set.
            EXPECT_EQ(std::ssize(renderer->sharedMaterials), renderer->GetMesh()->SubMeshCount())
                << renderer->GetName();
            EXPECT_THAT(renderer->sharedMaterials, testing::Each(testing::NotNull())) << renderer->GetName();
        }
        Scene::DestroyImmediate(controller->GetGameObject());
    }
}

TEST_F(LevelFileTest, EveryExampleInTheGuideBakes) {
    const auto guide =
        std::filesystem::canonical(Application::AssetsFolder()).parent_path() / "docs/levels.md";
    const std::string text = Files::Read(guide).value();
    int examples = 0;
    // Splitting at each backtick makes a fenced block one piece that begins with its language
    // word. The five characters of "json" and its line break are then cut off.
    for (const std::string_view piece : Strings::Split(text, '`')) {
        if (!piece.starts_with("json\n")) continue;
        const std::string example(piece.substr(5));
        // An example without an "items" member shows only items, and is placed into a course to
        // become a whole level.
        const bool isWholeFile = example.find("\"items\"") != std::string::npos;
        EXPECT_EQ(RefusalOf(isWholeFile ? example : CourseOf(example)), "accepted") << example;
        ++examples;
    }
    // Without this, the test would pass if the guide's fences changed and no example was found.
    EXPECT_GT(examples, 0);
}

TEST_F(LevelFileTest, ALoadedLevelCollidesWithTheTreesBakedForIt) {
    const auto bundle = Bundle::LoadFile(Bake(CourseOf(R"({"turn": [90, 20], "bank": 10})")).bundleFile);
    const auto load = [&] { return bundle->Instantiate(bundle->Names().at(0)); };
    // The ray starts 5 above the track's start height and reaches 5 below it, at a point 10 along
    // the course.
    const auto hitsTrack = [] { return Physics::Raycast({0, 5, 10}, Dir::down, 10).has_value(); };
    const Ref<GameObject> level = load();
    std::size_t trees = 0;
    for (const auto& collider : level->GetComponentsInChildren<MeshCollider>(true)) {
        // Colliders attached to a rigidbody are left out, as no baked tree is demanded of them.
        if (collider->AttachedRigidbody()) continue;
        ASSERT_TRUE(collider->BakedTree()) << collider->GetName();
        // Triangles without area, which only the baked tree has.
        std::vector<Vec3>& corners = collider->BakedTree()->corners;
        // All corners fall onto one point in the baked tree only, while the mesh keeps its shape.
        // If the ray still hit, the collider would be using a tree built from the mesh.
        std::ranges::fill(corners, corners.front());
        ++trees;
    }
    EXPECT_GT(trees, 0u);
    EXPECT_FALSE(hitsTrack());
    Scene::DestroyImmediate(level);
    // A second copy from the same bundle must be hit again, which shows that the change above
    // stayed in the first copy and didn't reach the data held by the bundle.
    load();
    EXPECT_TRUE(hitsTrack());
}

TEST_F(LevelFileTest, TheBuildHasBakedEachLevelInTheVersionThatTheGameAsksFor) {
    for (const LevelSettings& level : LevelSettingsData::CreateInstance().levels) {
        // Levels that are listed but have no level file have nothing to bake.
        if (!Files::Exists(LevelFile::PathOf(level.levelID))) continue;
        // The number is padded to three digits and the version to two, so level 7 in version 2 is
        // "007_v02".
        const std::string name = fmt::format("{:03}_v{:02}", level.levelID, level.levelVersion);
        EXPECT_TRUE(Files::Exists(Application::StreamingAssetsFolder() / "LevelBundles" / name)) << name;
    }
}

}  // namespace
}  // namespace Brimo
