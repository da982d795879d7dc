/*
 * Plays the game with weighted random actions, to find errors that no script looks for. `Play`
 * practises some levels, starts the game and then calls `Act` over and over, with a regular trip
 * back to the map to prove that there still is a way out. Choices come from one random generator,
 * so adding or reordering a draw changes everything that follows for a given seed. Each action is
 * noted before it is carried out, and the latest ones go into the report of a failure.
 */
#include "drive/Monkey.h"

#include "app/Startup.h"
#include "drive/Hands.h"
#include "drive/Sight.h"
#include "economy/IEconomy.h"
#include "engine/platform/Screen.h"
#include "ui/windows/UIWindowManager.h"

namespace Brimo {
namespace {

constexpr double framesPerMinute = 60.0 / Engine::nominalFrame;
constexpr int actionsBetweenTripsToMap = 150;
constexpr int mostTapsToMap = 400;
constexpr std::size_t actionsReported = 25;
constexpr int levelsPractised = 4;

// Null when there is no window manager in the scene, as well as when no window is open.
Ref<UIWindow> TopWindow() {
    const Ref<UIWindowManager> manager = Scene::FindComponent<UIWindowManager>();
    return manager ? manager->TopWindow() : nullptr;
}

}  // namespace

// The weights add up to 1000, so each is a share in thousandths: 420 makes a tap on a control 42%
// of the actions, and a restart comes about twice in a thousand.
const Monkey::Habit Monkey::habits[] = {
    {420, &Monkey::TapControl},  {70, &Monkey::DoubleTapControl}, {70, &Monkey::TapAnywhere},
    {110, &Monkey::Drag},        {60, &Monkey::PressKey},         {10, &Monkey::Type},
    {160, &Monkey::Wait},        {25, &Monkey::LeaveAndReturn},   {10, &Monkey::Resize},
    {10, &Monkey::SwitchServer}, {50, &Monkey::LetPilotDrive},    {3, &Monkey::FindCoins},
    {2, &Monkey::RestartGame},
};

void Monkey::Play(double minutes) {
    // Has to come before the first start, because practising needs an engine of its own.
    for (int level = 1; level <= levelsPractised; ++level) chauffeur.Learn(level);
    game.OnFrame.Add(&subscriptions, [this] { ++frames; });
    game.seed = random.Next();
    // Two devices with one account, so that their saves come into conflict.
    game.settings = {{"signInId", "monkey"}, {"signInName", "Monkey"}, {"placeholderInterstitials", "true"}};
    try {
        RestartGame();
        // The length is measured in frames run, not in actions, and is looked at between actions,
        // so the last one may run past it.
        for (int count = 1; static_cast<double>(frames) < minutes * framesPerMinute; ++count) {
            count % actionsBetweenTripsToMap == 0 ? FindWayToMap() : Act();
        }
        // Makes sure that the last few actions have not led into a dead end either.
        FindWayToMap();
        game.Quit();
    } catch (const std::exception& error) {
        // The last action listed is the one during which it went wrong, or just after which.
        std::string report = fmt::format("{}\nin minute {:.2f}, after:", error.what(),
                                         static_cast<double>(frames) / framesPerMinute);
        for (const std::string& action : recentActions) report += "\n  " + action;
        throw DriveFailure(report);
    }
}

std::string Monkey::Coverage() const {
    std::string lines;
    for (const auto& [place, count] : visits) lines += fmt::format("{:8} {}\n", count, place);
    return lines;
}

void Monkey::Act() {
    int total = 0;
    for (const Habit& habit : habits) total += habit.weight;
    const Habit* habit = habits;
    // Walks along the table, taking off each weight that the draw exceeds or equals. A draw of 500
    // leaves 80 after the first habit and 10 after the second, which is below 70, so the third is
    // chosen. The draw is below the total, so the walk ends inside the table.
    for (int draw = random.Range(0, total); draw >= habit->weight; ++habit) draw -= habit->weight;
    (this->*habit->act)();
    game.RunFrames(random.Range(1, 20));

    // An open window counts under its own name; without one, the state of the game is counted.
    ++visits[TopWindow() ? TopWindow()->GetName() : game.StateName()];
    const Ref<SharedData> shared = game.Shared();
    if (shared && shared->economy && shared->economy->GetCoins() < 0)
        throw DriveFailure("the coins are negative");
}

void Monkey::FindWayToMap() {
    Note("look for the map");
    // Trying each control in turn, the least tried first, gets out of any screen that has a way out.
    std::map<std::string, int> tries;
    // A pass that finds no control to tap uses up a try as well, so the search ends even on a
    // screen that stays empty.
    for (int tap = 0; tap < mostTapsToMap; ++tap) {
        game.RunSeconds(0.6);
        if (IsOnMap()) return;
        const std::vector<Ref<GameObject>> controls = Sight::TappableControls();
        if (controls.empty()) continue;
        // The random fraction settles the order among controls tried equally often; a control
        // tried once still goes before one tried twice.
        const Ref<GameObject> control = std::ranges::min(controls, {}, [&](const Ref<GameObject>& each) {
            return static_cast<float>(tries[Sight::PathOf(*each)]) + random.Value();
        });
        // Counted by path, so a control that is rebuilt when its screen opens again keeps its
        // count for this trip.
        ++tries[Sight::PathOf(*control)];
        Note("tap " + Sight::PathOf(*control));
        Hands::Tap(game, Sight::AimAt(*control).point);
    }
    throw DriveFailure("no input leads back to the map");
}

bool Monkey::IsOnMap() const {
    const auto isLevel = [](const Ref<GameObject>& control) {
        return Sight::PathOf(*control).find("Level ") != std::string::npos;
    };
    // The state alone is not enough: a window may cover the map, or its levels may not be tappable
    // yet.
    return game.StateName() == "StateMenu" && !TopWindow() &&
           std::ranges::any_of(Sight::TappableControls(), isLevel);
}

void Monkey::Note(std::string action) {
    Log::Debug("monkey: {}", action);
    recentActions.push_back(std::move(action));
    if (recentActions.size() > actionsReported) recentActions.pop_front();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

Ref<GameObject> Monkey::AnyControl() {
    const std::vector<Ref<GameObject>> controls = Sight::TappableControls();
    return controls.empty() ? nullptr : controls[random.Range(0, static_cast<int>(controls.size()))];
}

void Monkey::TapControl() {
    const Ref<GameObject> control = AnyControl();
    if (!control) return;
    Note("tap " + Sight::PathOf(*control));
    Hands::Tap(game, Sight::AimAt(*control).point);
}

void Monkey::DoubleTapControl() {
    const Ref<GameObject> control = AnyControl();
    if (!control) return;
    Note("double-tap " + Sight::PathOf(*control));
    const Vec2 point = Sight::AimAt(*control).point;
    for (int i = 0; i < 2; ++i) Hands::Tap(game, point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    Hands::Tap(game, point);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    Hands::Drag(game, from, to, random.Range(0.02f, 0.6f));
}

void Monkey::PressKey() {
    using enum KeyCode;
    // The up arrow is listed twice, which gives it two chances in nine.
    constexpr std::array keys{UpArrow, UpArrow, DownArrow, LeftArrow, RightArrow,
                              Escape,  Return,  Space,     Backspace};
    const KeyCode key = keys[random.Range(0, static_cast<int>(keys.size()))];
    Note(fmt::format("key {}", static_cast<int>(key)));
    Hands::HoldKey(game, key, random.Range(0.02f, 2.5f));
}

void Monkey::Type() {
    // Awkward input on purpose: something like a markup tag, text outside ASCII, a lone space,
    // quotes with a placeholder and a backslash, and an overlong name.
    constexpr std::array texts{"<size=900>", "玩家姓名", " ", "\"{0}\\", "a name that is far too long"};
    const char* const text = texts[random.Range(0, static_cast<int>(texts.size()))];
    Note(fmt::format("type {}", text));
    InputFeed::TypeText(text);
}

void Monkey::Wait() {
    const float seconds = random.Range(0.2f, 4.0f);
    Note(fmt::format("wait {:.1f}", seconds));
    game.RunSeconds(seconds);
}

void Monkey::LeaveAndReturn() {
    Note("go to the background and back");
    // No frames run in the background.
    Hands::SetInBackground(true);
    Hands::SetInBackground(false);
}

void Monkey::Resize() {
    const int height = random.Range(480, 1440);
    // Shapes range from 4:3 to 21:9, so a height of 900 gives a width between 1200 and 2100.
    const int width = Math::RoundToInt(static_cast<float>(height) * random.Range(4.0f / 3.0f, 21.0f / 9.0f));
    Note(fmt::format("size {} {}", width, height));
    game.Resize(width, height);
}

void Monkey::SwitchServer() {
    const bool isOn = random.Value() < 0.7f;
    Note(isOn ? "server on" : "server off");
    game.SetServerRunning(isOn);
}

void Monkey::LetPilotDrive() {
    // `Drive` throws if no run starts or the level was not learnt, so both are ruled out first.
    if (game.StateName() != "StateGame" || TopWindow() || !chauffeur.IsRunOn()) return;
    const int level = game.Shared()->economy->GetSessionLevelID();
    if (!chauffeur.Knows(level)) return;
    Note(fmt::format("pilot {}", level));
    // However the drive ends is fine here; only an exception counts as a failure.
    chauffeur.Drive(game, level, 40.0);
}

void Monkey::FindCoins() {
    if (game.StateName() != "StateMenu") return;
    Note("give coins");
    game.Shared()->economy->AddCoins(random.Range(1, 3000));
}

void Monkey::RestartGame() {
    const bool isKilled = random.Value() < 0.5f;
    // Set before `Start`, which reads the device to choose the data folder and the language to set
    // up the system.
    game.device = random.Value() < 0.7f ? "first" : "second";
    game.speaksChinese = random.Value() < 0.2f;
    Note(fmt::format("{}, and start on the {} device", isKilled ? "kill" : "quit", game.device));
    isKilled ? game.Kill() : game.Quit();
    game.Start(mainScene);
    chauffeur.Watch();
}

}  // namespace Brimo
