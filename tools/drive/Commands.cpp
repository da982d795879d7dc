/*
 * Turns the lines of a script into actions on the game and checks of its state. A table gives each
 * command its name, the number of arguments it takes and a function. `Check` tests a line against
 * the table without running anything, while `Run` wraps the line in a `Call`, together with the
 * game and the chauffeur, and hands it to the function. A check that does not hold ends in a
 * `DriveFailure`.
 */
#include "drive/Commands.h"

#include "app/Startup.h"
#include "drive/Hands.h"
#include "drive/Sight.h"
#include "economy/IEconomy.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace Brimo {
namespace Commands {
namespace {

/// How long a wait lasts unless its line says otherwise, in seconds.
constexpr double defaultPatience = 10.0;
// Bounds a drive that is meant to finish or to reach a spawnpoint; the wait for the countdown
// comes on top of it.
constexpr double longestRun = 300.0;

// A line with the things it acts on. Word 0 is the name of the command, so arguments count from 1.
struct Call : Script::Line {
    Playthrough& game;
    Chauffeur& chauffeur;

    /// Given in fractions of the screen, from its bottom left.
    Vec2 Point(std::size_t index) const { return Vec2(Number(index), Number(index + 1)) * Screen::Size(); }
    IEconomy& Economy() const { return *Ref<IEconomy>(game.Shared()->economy.get()); }

    /// Waits for as long as the word at `patienceIndex` says.
    void Await(std::size_t patienceIndex, const std::function<bool()>& condition) const {
        // The complaint names the first argument, whichever word holds the patience.
        if (!game.RunUntil(condition, Number(patienceIndex, defaultPatience)))
            throw DriveFailure(fmt::format("waited in vain for '{}'", Word(1)));
    }

    // Picks the value whose name is the word at `index`. The values are all worked out before the
    // call, so they must be cheap and valid even when another one is chosen.
    template <class Value>
    Value Choose(std::size_t index, std::initializer_list<std::pair<std::string_view, Value>> choices) const {
        for (const auto& [name, value] : choices) {
            if (name == Word(index)) return value;
        }
        throw DriveFailure(fmt::format("'{}' is not known here", Word(index)));
    }
};

void Require(bool condition, std::string_view complaint) {
    if (!condition) throw DriveFailure(std::string(complaint));
}

void Start(const Call& call) {
    call.game.Start(call.Word(1, mainScene));
    call.chauffeur.Watch();
}

// Looks for the control only once: the second tap lands on the same point, even if the first one
// has moved or hidden the control.
void DoubleTap(const Call& call) {
    const Vec2 point = Hands::Reach(call.game, call.Word(1));
    for (int i = 0; i < 2; ++i) Hands::Tap(call.game, point);
}

void DragControl(const Call& call) {
    const Vec2 from = Hands::Reach(call.game, call.Word(1));
    // The words give an offset from the control, not a target: 0.5 and 0 on a screen 800 wide drag
    // it 400 to the right.
    Hands::Drag(call.game, from, from + call.Point(2), call.Number(4, 0.3));
}

void PressKey(const Call& call) {
    using enum KeyCode;
    // A single character stands for the key with that character's code; anything longer has to be
    // one of the names.
    const KeyCode key = call.Word(1).size() == 1 ? KeyCode{call.Word(1)[0]}
                                                 : call.Choose<KeyCode>(1, {{"up", UpArrow},
                                                                            {"down", DownArrow},
                                                                            {"left", LeftArrow},
                                                                            {"right", RightArrow},
                                                                            {"return", Return},
                                                                            {"escape", Escape},
                                                                            {"space", Space},
                                                                            {"backspace", Backspace}});
    Hands::HoldKey(call.game, key, call.Number(2, Engine::nominalFrame));
}

void LetPilotDrive(const Call& call) {
    using End = Chauffeur::End;
    // The second argument decides which end counts as success. `pilot 3` must finish level 3,
    // `pilot 3 spawnpoint` must reach a spawnpoint, and `pilot 3 40` must still be under way after
    // 40 seconds, so that finishing early fails as much as dying does.
    const bool toSpawnpoint = call.Word(2) == "spawnpoint";
    const bool isTimed = call.words.size() > 2 && !toSpawnpoint;
    const End wanted = toSpawnpoint ? End::ReachedSpawnpoint : isTimed ? End::TimeUp : End::Finished;
    const End end =
        call.chauffeur.Drive(call.game, call.Integer(1), isTimed ? call.Number(2) : longestRun, toSpawnpoint);
    Require(end == wanted, "the drive ended otherwise: " + EnumName(end));
}

// Reads the operator from word 2 and the bound from word 3, so each command that ends here has to
// keep to that layout. Equality is exact, which suits whole numbers.
void Compare(const Call& call, double actual) {
    const double bound = call.Number(3);
    Require(call.Choose<bool>(2, {{"=", actual == bound}, {"<", actual < bound}, {">", actual > bound}}),
            fmt::format("{} is {}", call.Word(1), actual));
}

/// In decibels of full scale, over all that was heard since `listen`.
void ExpectSound(const Call& call) {
    // An empty recording is turned down here, as the mean below divides by the number of samples.
    Require(call.game.recording && !call.game.recording->samples.empty(), "nothing was listened to");
    const std::vector<float>& samples = call.game.recording->samples;
    double total = 0.0, greatest = 0.0;
    for (const double sample : samples) {
        // Squares measure power, which makes the sign of a sample irrelevant.
        total += sample * sample;
        greatest = std::max(greatest, sample * sample);
    }
    // Keeps the logarithm finite: a recording of nothing but zeros comes out at -120 decibels.
    // Samples that are all 1 or -1 give 0, and a steady 0.1 has a power of 0.01, which gives -20.
    constexpr double silence = 1e-12;
    const double power = call.Choose<double>(1, {{"mean", total / samples.size()}, {"peak", greatest}});
    Compare(call, 10.0 * std::log10(power + silence));
}

void Expect(const Call& call) {
    IEconomy& economy = call.Economy();
    // Every getter is called, whichever name is asked for. Tiers count from 1 and sphere indices
    // from 0, so index 0 reads as tier 1. A yes or no becomes 1 or 0, as in `expect ads-removed =
    // 1`.
    const int actual = call.Choose<int>(1, {{"coins", economy.GetCoins()},
                                            {"stars", economy.GetTotalNumberOfStars()},
                                            {"levels", economy.GetUnlockedLevelsCount()},
                                            {"tier", economy.GetHighestUserSphereTier()},
                                            {"selected-tier", economy.GetSelectedSphereIndex() + 1},
                                            {"level", economy.GetSessionLevelID()},
                                            {"deaths", economy.GetDeathCount()},
                                            {"time", economy.GetGameTime()},
                                            {"ads-removed", economy.HasPurchasedRemoveAds()}});
    Compare(call, actual);
}

// Levels and tiers are bought through the economy rather than set, and the coins for the price are
// added just before.
void Give(const Call& call) {
    IEconomy& economy = call.Economy();
    const int number = call.Integer(2);
    if (call.Word(1) == "coins") {
        economy.AddCoins(number);
    } else if (call.Word(1) == "level") {
        economy.AddCoins(economy.GetLevelDetails(number).price);
        Require(economy.BuyLevel(number), "the level cannot be had");
    } else {
        // The last branch takes whatever is neither coins nor a level, so the word is checked
        // before any coins are added.
        Require(call.Word(1) == "tier", "only coins, a level or a tier can be given");
        // Tier 3 is the sphere with index 2.
        economy.AddCoins(economy.GetSphereCost(number - 1));
        Require(economy.BuySphere(number - 1), "the sphere cannot be had");
    }
    // Reached only if the purchase went through, since `Require` throws otherwise.
    economy.Save();
}

// The limits leave out the command's own name. As `run` is a plain function pointer, the lambdas
// in the table cannot capture anything and get all they need from the `Call`.
struct Command {
    std::string_view name;
    std::size_t leastArguments;
    std::size_t mostArguments;
    void (*run)(const Call&);
};

// clang-format off
constexpr Command commands[] = {
    {"device", 1, 1, [](const Call& c) { c.game.device = c.Word(1); }},
    {"set", 2, 2, [](const Call& c) { c.game.settings[c.Word(1)] = c.Word(2); }},
    {"language", 1, 1, [](const Call& c) { c.game.speaksChinese = c.Choose<bool>(1, {{"en", false}, {"zh", true}}); }},
    {"size", 2, 2, [](const Call& c) { c.game.Resize(c.Integer(1), c.Integer(2)); }},
    {"server", 1, 1, [](const Call& c) { c.game.SetServerRunning(c.Choose<bool>(1, {{"on", true}, {"off", false}})); }},
    {"start", 0, 1, Start},
    {"quit", 0, 0, [](const Call& c) { c.game.Quit(); }},
    {"kill", 0, 0, [](const Call& c) { c.game.Kill(); }},
    {"background", 0, 0, [](const Call&) { Hands::SetInBackground(true); }},
    {"resume", 0, 0, [](const Call&) { Hands::SetInBackground(false); }},

    {"tap", 1, 1, [](const Call& c) { Hands::Tap(c.game, Hands::Reach(c.game, c.Word(1))); }},
    {"double-tap", 1, 1, DoubleTap},
    {"tap-at", 2, 2, [](const Call& c) { Hands::Tap(c.game, c.Point(1)); }},
    {"drag", 4, 5, [](const Call& c) { Hands::Drag(c.game, c.Point(1), c.Point(3), c.Number(5, 0.3)); }},
    {"drag-control", 3, 4, DragControl},
    {"key", 1, 2, PressKey},
    {"type", 1, 1, [](const Call& c) { InputFeed::TypeText(c.Word(1)); c.game.RunFrames(2); }},
    {"pilot", 1, 2, LetPilotDrive},

    {"wait", 1, 1, [](const Call& c) { c.game.RunSeconds(c.Number(1)); }},
    {"wait-for", 1, 2, [](const Call& c) { c.Await(2, [&] { return Sight::IsShown(c.Word(1)); }); }},
    {"wait-gone", 1, 2, [](const Call& c) { c.Await(2, [&] { return Sight::FindAll(c.Word(1)).empty(); }); }},
    {"wait-text", 1, 3, [](const Call& c) { c.Await(3, [&] { return Sight::ShowsText(c.Word(1), c.Word(2)); }); }},
    {"wait-state", 1, 2, [](const Call& c) { c.Await(2, [&] { return c.game.StateName() == c.Word(1); }); }},
    {"wait-log", 1, 2, [](const Call& c) { c.Await(2, [&] { return c.game.TakeLogLine(c.Word(1)); }); }},
    {"expect", 3, 3, Expect},
    {"expect-hidden", 1, 1, [](const Call& c) { Require(Sight::FindAll(c.Word(1)).empty(), "it is shown"); }},
    {"allow-error", 1, 1, [](const Call& c) { c.game.AllowError(c.Word(1)); }},

    {"give", 2, 2, Give},
    {"preference", 2, 2, [](const Call& c) { Preferences::SetInt(c.Word(1), c.Integer(2)); }},
    {"screenshot", 1, 1, [](const Call& c) { Graphics::SaveScreenshot(c.Word(1), Graphics::Edges::Smooth); }},
    {"listen", 0, 0, [](const Call& c) { c.game.recording.emplace(); }},
    {"expect-sound", 3, 3, ExpectSound},
    {"save-sound", 1, 1, [](const Call& c) { Require(c.game.recording && c.game.recording->WriteWav(c.Word(1)), "no recording was saved"); }},
    {"look", 0, 0, [](const Call& c) { fmt::print("{}:\n{}", c.place, Sight::Describe()); }},
};
// clang-format on

const Command& CommandOf(const Script::Line& line) {
    // The line must have at least one word. The reference returned points into the table, so it
    // stays valid.
    const auto command = std::ranges::find(commands, line.words[0], &Command::name);
    Require(command != std::end(commands), "there is no such command");
    return *command;
}

}  // namespace

// Looks at the name and the number of arguments only. A word that is not a known choice comes to
// light when the command runs.
void Check(const Script::Line& line) {
    const Command& command = CommandOf(line);
    const std::size_t count = line.words.size() - 1;
    Require(count >= command.leastArguments && count <= command.mostArguments, "wrong number of arguments");
}

void Run(const Script::Line& line, Playthrough& game, Chauffeur& chauffeur) {
    // Does not count the arguments again, so the line should have passed `Check`.
    CommandOf(line).run({line, game, chauffeur});
    // Running frames already throws for a logged error; this catches one from a command that runs
    // none, such as `preference`.
    game.ThrowIfErrorLogged();
}

}  // namespace Commands

}  // namespace Brimo
