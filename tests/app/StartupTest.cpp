/*
 * Checks the way from the command line to the first frame, and which links the desktop may open.
 * The option tests call the parser directly, and the scene test compares data folders. Of the
 * StartupTest cases, one loads the main scene in this process and the other starts the built
 * program as a child and reads its output.
 */
#include <sys/wait.h>

#include <cstdio>

#include "app/Options.h"
#include "app/Scenes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"
#include "foundation/shell/SplashScreen.h"
#include "support/EngineTest.h"

namespace Brimo {
namespace {

auto Parse(std::vector<const char*> arguments) {
    // The parser expects a full argument array, in which the program's name comes first.
    arguments.insert(arguments.begin(), "brimo");
    return Options::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ReadsEveryOption) {
    // std::get throws when the parser returns an Answer instead, so a refused option fails the
    // test here.
    const auto options = std::get<Options>(Parse({"--size", "800x450", "--fullscreen", "--data-dir", "/a b",
                                                  "--server", "http://host:1", "--scene", "ui-gallery"}));
    EXPECT_EQ(std::pair(options.window.width, options.window.height), std::pair(800, 450));
    EXPECT_TRUE(options.window.isFullscreen);
    EXPECT_EQ(options.dataFolder, "/a b");
    EXPECT_EQ(options.server, "http://host:1");
    EXPECT_EQ(options.scene, "ui-gallery");
}

TEST(OptionsTest, ABadOptionGetsOneLineThatNamesIt) {
    // Each list begins with the option that the message has to name, because the loop looks for
    // the first argument in the text. The one with --level is about a combination: the complaint
    // has to name --level, not only the scene.
    const std::vector<const char*> cases[] = {{"--size", "800"},
                                              {"--size", "0x0"},
                                              {"--size", "800x600x200"},
                                              {"--size", ""},
                                              {"--size"},
                                              {"--server", "file:///x"},
                                              {"--scene", "Other"},
                                              {"--level", "a.json", "--scene", "tuning"},
                                              {"--fast"}};
    for (const auto& arguments : cases) {
        const auto answer = std::get<Options::Answer>(Parse(arguments));
        EXPECT_NE(answer.exitCode, 0);
        EXPECT_THAT(answer.text, testing::HasSubstr(arguments.front()));
        EXPECT_THAT(answer.text, testing::Not(testing::HasSubstr("\n")));
    }
    // Help is an Answer too, but one that ends the program with success.
    EXPECT_EQ(std::get<Options::Answer>(Parse({"--help"})).exitCode, 0);
}

TEST(OptionsTest, TheServerIsAnyWebAddressWithAHost) {
    for (const char* address : {"http://127.0.0.1:18777", "https://example.org/brimo/", ""})
        EXPECT_EQ(std::get<Options>(Parse({"--server", address})).server, address);
    // In turn these lack a scheme, lack a host, lack a host before a path, have a space in the
    // host, and use a scheme other than http or https.
    for (const char* address :
         {"127.0.0.1:18777", "http://", "https:///api", "http://a host/", "ftp://example.org/"})
        EXPECT_THAT(std::get<Options::Answer>(Parse({"--server", address})).text,
                    testing::HasSubstr(address));
}

TEST(ScenesTest, NoToolWorksInThePlayersFolder) {
    for (const SceneEntry& scene : SceneEntry::All())
        EXPECT_EQ(scene.DataFolder("/data") == "/data", std::string_view(scene.name) == mainScene)
            << scene.name;
    EXPECT_EQ(std::get<Options>(Parse({"--level", "a.json"})).scene, "playtest");
}

using StartupTest = EngineTest;

TEST_F(StartupTest, TheFirstFrameShowsTheTitleAndLoadingTakesItAway) {
    SetUpGame();
    engine->LoadScene(mainScene);
    const Texture frame = Graphics::Capture();
    int whitePixels = 0;
    // Counts the bright pixels along a single row. In a frame 800 wide, more than 80 of them are
    // needed.
    for (int x = 0; x < frame.Width(); ++x) whitePixels += frame.GetPixel(x, frame.Height() * 4 / 5).r > 240;
    EXPECT_GT(whitePixels, frame.Width() / 10);
    EXPECT_TRUE(RunUntil([] { return !Scene::FindComponent<SplashScreen>(); }));
}

TEST_F(StartupTest, AServerAddressInTheSettingsThatIsNoneStopsTheGameBeforeItStarts) {
    const std::string address = "example.org:18777/";
    ASSERT_TRUE(
        Files::Write(dataFolder / "settings.json", fmt::format(R"({{"serverAddress": "{}"}})", address)));
    // A game that starts all the same is ended, and fails the test so.
    const std::string command =
        fmt::format("timeout 30 '{}' --data-dir '{}' 2>&1", (Application::ProgramFolder() / "brimo").string(),
                    dataFolder.string());
    FILE* const game = popen(command.c_str(), "r");
    ASSERT_TRUE(game);
    std::string output;
    // The letter is an int so that EOF differs from every byte. Reading to the end before pclose
    // keeps the child from stalling on a full pipe.
    for (int letter = 0; (letter = std::fgetc(game)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(game);
    // A game that timeout has to end gives 124, so it cannot pass for the expected refusal with 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_THAT(output, testing::HasSubstr("serverAddress"));
    EXPECT_THAT(output, testing::HasSubstr(address));
}

TEST(DesktopTest, OpensOnlyWebAndMailLinks) {
    for (const char* link : {"https://example.org/?a=b", "mailto:a@example.org?subject=Hi there"})
        EXPECT_TRUE(Desktop::IsOpenable(link));
    // The last link shows that a web scheme is not enough: a line break inside it is refused,
    // while the space in the mail subject above is accepted.
    for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", "https://example.org/\nx"})
        EXPECT_FALSE(Desktop::IsOpenable(link));
}

}  // namespace
}  // namespace Brimo
