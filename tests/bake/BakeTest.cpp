/*
 * Runs the level baker as a separate program and judges it by its exit code, its printed text and
 * the files it leaves. Bake quotes the arguments into one shell line, and RunCommand runs that
 * line and gathers the result into an Outcome. The level files under test come from the example in
 * the guide, changed where a test needs another id or track. Bakes write below dataFolder, while
 * tests that could touch the game's own bundle compare or restore it through KeptBundle, or hand
 * it to the build to be baked again.
 */
#include <sys/wait.h>

#include <cstdio>

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

using Path = std::filesystem::path;

// An exitCode of -1 means that the command could not be started or gave no exit status, so it
// matches neither the 0 nor the 1 that the tests expect.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

// The shell merges stderr into stdout, so a test can search errors and normal text alike. The pipe
// is read to its end before pclose, since a program with much to print would otherwise block on a
// full pipe or be cut off.
Outcome RunCommand(const std::string& command) {
    FILE* const program = popen((command + " 2>&1").c_str(), "r");
    if (!program) return {};
    Outcome outcome;
    // letter is an int because EOF lies outside the range of a byte; in a char, the byte 0xFF
    // could be taken for the end.
    for (int letter = 0; (letter = std::fgetc(program)) != EOF;) outcome.output += static_cast<char>(letter);
    const int status = pclose(program);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Single quotes keep spaces in paths from splitting an argument, so no argument may itself hold a
// single quote. A bake that hangs is ended after 120 seconds, and timeout then exits with 124,
// which fails the checks for 0 and for 1.
Outcome Bake(const std::vector<std::string>& arguments, const Path& baker = Application::ProgramFolder()) {
    std::string command = "timeout 120 '" + (baker / "brimo-bake").string() + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    return RunCommand(command);
}

/// The whole level file that docs/levels.md gives as its example, which has the id of the first level.
std::string GuideExample() {
    // canonical resolves links first, so that the parent is the folder around the real assets,
    // where docs lies too.
    const auto guide =
        std::filesystem::canonical(Application::AssetsFolder()).parent_path() / "docs/levels.md";
    const std::string text = Files::Read(guide).value();
    // Splitting at each backtick leaves a fenced block as one piece that starts with its language,
    // "json" and a line break: the five characters cut off below. The pieces are views into text,
    // so the result is copied out before text is gone.
    for (const std::string_view piece : Strings::Split(text, '`')) {
        // Shorter JSON fragments in the guide are passed over, since a whole level has "items".
        if (piece.starts_with("json\n") && piece.find("\"items\"") != std::string_view::npos)
            return std::string(piece.substr(5));
    }
    // Without an example the text is empty, and the first test stops at its check for the id.
    return {};
}

Path GameBundle(std::string_view name) {
    return Application::StreamingAssetsFolder() / "LevelBundles" / name;
}

/// Puts a bundle of the game's back as it was, should a test's bake have replaced it.
class KeptBundle {
public:
    // The bytes are read through this->file because the parameter of that name has already been
    // moved from. This needs file to be declared before bytes. A bundle that cannot be read throws
    // here, before a bake could change it.
    explicit KeptBundle(Path file) : file(std::move(file)), bytes(Files::Read(this->file).value()) {}
    ~KeptBundle() {
        // An unchanged bundle is not written, which leaves its modification time alone: the build
        // compares that time with its stamp.
        if (!IsKept()) (void)Files::Write(file, bytes, Files::Access::Everyone);
    }
    // A bundle that has been deleted or cannot be read counts as not kept.
    bool IsKept() const { return Files::Read(file) == bytes; }

private:
    Path file;
    std::string bytes;
};

using BakeTest = EngineTest;

TEST_F(BakeTest, ALevelFileFromElsewhereIsBakedOnlyWhereOutSays) {
    const Path mine = dataFolder / "mine.json";
    ASSERT_THAT(GuideExample(), testing::HasSubstr(R"("id": 1,)"));
    ASSERT_TRUE(Files::Write(mine, GuideExample()));
    // Must be taken before the first bake, or it would remember bytes that the bake had already
    // replaced.
    const KeptBundle firstLevel(GameBundle("001_v01"));

    const Outcome drawn = Bake({mine, "--preview", dataFolder / "preview"});
    EXPECT_EQ(drawn.exitCode, 0) << drawn.output;
    EXPECT_THAT(drawn.output, testing::HasSubstr("length"));
    EXPECT_TRUE(firstLevel.IsKept()) << "the scratch course took the place of level 1";
    for (const char* picture : {"mine_top.png", "mine_view.png", "mine_chase.png"})
        EXPECT_TRUE(Files::Exists(dataFolder / "preview" / picture)) << picture;

    // The same file with --out does leave a bundle, named by its id 1, but below the folder given
    // and not among the game's.
    const Outcome kept = Bake({mine, "--out", dataFolder / "out"});
    EXPECT_EQ(kept.exitCode, 0) << kept.output;
    EXPECT_TRUE(Files::Exists(dataFolder / "out/LevelBundles/001_v01"));
    EXPECT_TRUE(firstLevel.IsKept());
}

// a and b share the id 1 and differ in the length of one straight, while c has the id 2. Given as
// a, c, b, the run must refuse b, name a as the one it clashes with, and still bake a and c.
TEST_F(BakeTest, TwoFilesOfOneIdForOneFolderAreRefusedByName) {
    const Path a = dataFolder / "a.json", b = dataFolder / "b.json", c = dataFolder / "c.json";
    const auto changed = [](std::string_view from, std::string_view to) {
        std::string text = GuideExample();
        // replace changes the first match. Were the text not in the example, find would give npos
        // and replace would throw, so a changed guide cannot go unnoticed.
        return text.replace(text.find(from), from.size(), to);
    };
    ASSERT_TRUE(Files::Write(a, GuideExample()) && Files::Write(c, changed(R"("id": 1)", R"("id": 2)")) &&
                Files::Write(b, changed(R"("straight": 20)", R"("straight": 30)")));
    // Baked by itself, a gives the bytes to compare with. Equal bytes further down show that b did
    // not overwrite the bundle of a.
    ASSERT_EQ(Bake({a, "--out", dataFolder / "alone"}).exitCode, 0);

    const Outcome refused = Bake({a, c, b, "--out", dataFolder / "out"});
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_THAT(refused.output, testing::HasSubstr("b.json: " + a.string() + " has the id 1 too"));
    EXPECT_EQ(Files::Read(dataFolder / "out/LevelBundles/001_v01"),
              Files::Read(dataFolder / "alone/LevelBundles/001_v01"));
    EXPECT_TRUE(Files::Exists(dataFolder / "out/LevelBundles/002_v01"));

    // Without --out, each is baked apart for its pictures.
    const Outcome apart = Bake({a, b});
    EXPECT_EQ(apart.exitCode, 0) << apart.output;
}

/// A copy of the baker whose game has these level files, and all else of the real game's.
Path BakerWithLevels(const Path& folder, const std::map<std::string, std::string>& levels) {
    // The folder is laid out as the copied program expects to find it: assets and baked lie beside
    // brimo-bake. Only levels is a real folder, so the files written into it do not reach the real
    // game.
    const Path assets = folder / "assets";
    std::filesystem::create_directories(assets / "levels");
    for (const auto& entry : std::filesystem::directory_iterator(Application::AssetsFolder())) {
        if (entry.path().filename() != "levels")
            std::filesystem::create_directory_symlink(std::filesystem::canonical(entry),
                                                      assets / entry.path().filename());
    }
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // a path.
    for (const auto& [name, text] : levels) EXPECT_TRUE(Files::Write(assets / "levels" / name, text));
    // Read for its textures only: every bake here names its own --out.
    std::filesystem::create_directory_symlink(Application::StreamingAssetsFolder(), folder / "baked");
    std::filesystem::copy_file(Application::ProgramFolder() / "brimo-bake", folder / "brimo-bake");
    std::filesystem::permissions(folder / "brimo-bake", std::filesystem::perms::owner_all);
    return folder;
}

TEST_F(BakeTest, TwoOfTheGamesLevelFilesWithOneIdAreRefusedByName) {
    const std::string first = GuideExample();
    std::string second = first;
    // 7 is the length of "id": 1 with its quotes and space.
    second.replace(second.find(R"("id": 1)"), 7, R"("id": 2)");
    const Path baker = BakerWithLevels(
        dataFolder / "game",
        {{"001.json", first}, {"049.json", first}, {"002.json", second}, {"050.json", "damaged"}});
    const Path levels = baker / "assets/levels";
    // The clash must be found whichever of the two is asked for, so both names are expected in
    // both answers, although just one file is passed in.
    for (const char* copy : {"049.json", "001.json"}) {
        SCOPED_TRACE(copy);
        const Outcome refused = Bake({levels / copy, "--out", dataFolder / "out"}, baker);
        EXPECT_EQ(refused.exitCode, 1) << refused.output;
        EXPECT_THAT(refused.output, testing::HasSubstr("001.json"));
        EXPECT_THAT(refused.output, testing::HasSubstr("049.json"));
    }
    EXPECT_FALSE(Files::Exists(dataFolder / "out/LevelBundles/001_v01"));

    // A damaged file is refused for what it is, and stops no other.
    const Outcome damaged = Bake({levels / "050.json", "--out", dataFolder / "out"}, baker);
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_THAT(damaged.output, testing::HasSubstr("050.json"));
    EXPECT_THAT(damaged.output, testing::Not(testing::HasSubstr("001.json")));
    // The clash of 001 with 049 and the damaged 050 lie in the same folder, yet 002 has an id of
    // its own and bakes.
    const Outcome unique = Bake({levels / "002.json", "--out", dataFolder / "out"}, baker);
    EXPECT_EQ(unique.exitCode, 0) << unique.output;
    EXPECT_TRUE(Files::Exists(dataFolder / "out/LevelBundles/002_v01"));
}

TEST_F(BakeTest, TheBuildBakesAgainABundleThatChangedUnderIt) {
    // The baker's side: the stamp that it leaves names the bundle that it wrote.
    const Path stamp = dataFolder / "out/level.stamp";
    const Outcome baked = Bake(
        {Application::AssetsFolder() / "levels/001.json", "--out", dataFolder / "out", "--stamp", stamp});
    EXPECT_EQ(baked.exitCode, 0) << baked.output;
    // The .d file is a dependency line in the form of a makefile: the stamp, a colon, then the
    // bundle. Through it the build learns that the stamp depends on the bundle.
    EXPECT_EQ(Files::Read(stamp.string() + ".d"),
              fmt::format("{}: {}\n", stamp.string(), (dataFolder / "out/LevelBundles/001_v01").string()));

    // The build's: a bundle that something else wrote is newer than the stamp, and so baked again.
    const Path bundle = GameBundle("001_v01");
    // Only the time changes, not the bytes: being newer than the stamp is enough to make the stamp
    // out of date.
    std::filesystem::last_write_time(bundle, std::filesystem::file_time_type::clock::now());
    // -C makes ninja work in the program folder, so the name of the stamp is relative to it.
    const std::string build = fmt::format("'{}' -C '{}' baked/level-001.stamp", NINJA_PROGRAM,
                                          Application::ProgramFolder().string());
    const Outcome again = RunCommand(build);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, testing::HasSubstr("Baking level-001"));
    // The second run finds nothing to do, so the bake has left the stamp no older than the bundle;
    // otherwise each build would bake again.
    EXPECT_THAT(RunCommand(build).output, testing::HasSubstr("no work to do"));
}

}  // namespace
}  // namespace Brimo
