/*
 * Runs the game inside this process, one frame at a time, with a server of its own unless an
 * address is given. `Start` builds an engine from the device, size, language and settings held
 * here, so these outlive each run of the game. All running goes through `RunFrames`, which raises
 * `OnFrame`, runs the frame and then throws if an unexpected error was logged. The log listener
 * only records, so waits for log lines and error checks work from what it has kept.
 */
#include "drive/Playthrough.h"

#include <cstdlib>

#include "app/Scenes.h"
#include "app/Startup.h"
#include "debug/harness/DebugController.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "foundation/shell/MainController.h"
#include "foundation/shell/SplashScreen.h"

namespace Brimo {
namespace {

/// Seconds on the wall clock that a frame waits for the server, and of game time that loading may take.
constexpr double replyPatience = 20.0;
constexpr double loadingPatience = 10.0;
constexpr std::size_t linesKept = 4000;

std::filesystem::path CreateTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brimo-drive-XXXXXX";
    // `mkdtemp` replaces the Xs in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    return pattern;
}

// Expects one character after the port: an address that ends in `:8080/` gives 8080. It must not
// be empty; a port that is no number gives 0.
int PortOf(std::string_view address) {
    address.remove_suffix(1);
    return Strings::ParseInt(Strings::Split(address, ':').back()).value_or(0);
}

/// Asks the controller of the game, or else that of the playtest harness.
template <class Question>
auto AskRoot(Question ask) {
    if (const Ref<MainController> game = Scene::FindComponent<MainController>()) return ask(*game);
    const Ref<DebugController> harness = Scene::FindComponent<DebugController>();
    return harness ? ask(*harness) : nullptr;
}

}  // namespace

Playthrough::Playthrough(std::filesystem::path givenFolder, std::optional<std::string> serverAddress)
    : folder(givenFolder.empty() ? CreateTemporaryFolder() : givenFolder),
      ownsFolder(givenFolder.empty()),
      address(serverAddress.value_or("")) {
    if (!Files::CreateFolder(folder)) throw std::runtime_error("Cannot create " + folder.string());
    // A folder that was given is the game's data folder itself, unless a script names devices.
    if (!ownsFolder) device = ".";
    if (!serverAddress) server.emplace(folder / "server.db");
    SetServerRunning(true);
    Log::SetListener(std::bind_front(&Playthrough::OnLog, this));
}

Playthrough::~Playthrough() {
    // The order matters: the game goes while its server still answers, the listener goes before
    // the server it points to, and the folder goes last because the server's database lies in it.
    Kill();
    Log::SetListener(nullptr);
    listener.reset();
    server.reset();
    std::error_code ignored;
    if (ownsFolder) std::filesystem::remove_all(folder, ignored);
}

void Playthrough::Start(const std::string& scene) {
    const SceneEntry* const entry = SceneEntry::Find(scene);
    if (!entry) throw DriveFailure("there is no such scene");
    // Each start takes the next seed, so runs differ from one another but repeat for the same
    // first seed.
    engine.emplace(Engine::Options{.dataFolder = entry->DataFolder(folder / device), .seed = seed++});
    Application::SetSystemLanguage(speaksChinese ? Application::Language::Chinese
                                                 : Application::Language::English);
    Screen::Set(size.x, size.y);
    Http::SetLockstep(replyPatience);
    Settings::Set("serverAddress", address);
    // Applied after the address, so a setting of the same name wins.
    for (const auto& [name, value] : settings) Settings::Set(name, value);
    SetUpGame();
    engine->LoadScene(scene);
    // One frame runs before the first look for the splash screen.
    RunFrames();
    if (!RunUntil([] { return !Scene::FindComponent<SplashScreen>(); }, loadingPatience))
        throw DriveFailure("loading never ended");
}

void Playthrough::Quit() {
    if (engine) engine->Quit();
    Kill();
    // Brings up errors that were logged while the game shut down.
    ThrowIfErrorLogged();
}

void Playthrough::Resize(int width, int height) {
    size = {width, height};
    if (engine) Screen::Set(width, height);
}

// Turning it off drops the listener only; the server and its data stay. With an outside server
// there is nothing to turn on or off.
void Playthrough::SetServerRunning(bool isRunning) {
    if (!isRunning) listener.reset();
    if (!isRunning || listener || !server) return;
    // Port 0 lets the system pick a free one the first time. Later the same port is asked for
    // again, so the address a running game was given still holds.
    listener.emplace(address.empty() ? 0 : PortOf(address), std::bind_front(&GameServer::Handle, &*server));
    address = listener->Address();
}

void Playthrough::RunFrames(int count) {
    if (!engine) throw DriveFailure("the game is not running");
    for (int i = 0; i < count; ++i) {
        OnFrame.Raise();
        frameRunner ? frameRunner(*engine) : engine->RunFrame();
        ThrowIfErrorLogged();
    }
}

void Playthrough::RunSeconds(double seconds) {
    // Rounds up, so any time above zero runs at least one frame.
    RunFrames(Math::TruncateToInt(std::ceil(seconds / Engine::nominalFrame)));
}

bool Playthrough::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before any frame runs, so one that already holds costs no time, and
    // once more before giving up.
    for (const double end = Time::RealNow() + seconds; !condition(); RunFrames()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

Ref<SharedData> Playthrough::Shared() const {
    return AskRoot([](const auto& root) { return root.GetSharedData(); });
}

std::string Playthrough::StateName() const {
    const Ref<StateMachine> machine = AskRoot([](const auto& root) { return root.GetStateMachine(); });
    const IState* const state = machine ? machine->CurrentState() : nullptr;
    // `typeid` on the object gives the class of the actual state, not `IState`.
    return state ? TypeName(typeid(*state)) : "";
}

bool Playthrough::TakeLogLine(std::string_view text) {
    const auto line =
        std::ranges::find_if(lines, [&](const std::string& each) { return each.find(text) != each.npos; });
    if (line == lines.end()) return false;
    // Drops the match and everything before it, so the next search finds only later lines and
    // waits follow the order of the log.
    lines.erase(lines.begin(), line + 1);
    return true;
}

void Playthrough::ThrowIfErrorLogged() {
    // Cleared as it is read, so one error is thrown only once.
    if (const auto error = std::exchange(unexpectedError, {}))
        throw DriveFailure("unexpected error: " + *error);
}

void Playthrough::OnLog(Log::Severity severity, std::string_view text) {
    // Cuts 8000 lines back to the latest 4000 in one go, rather than shifting the list for each
    // new line.
    if (lines.size() == 2 * linesKept) lines.erase(lines.begin(), lines.begin() + linesKept);
    lines.emplace_back(text);
    const auto allows = [&](const std::string& allowed) { return text.find(allowed) != text.npos; };
    // Keeps the first unexpected error, since later ones often follow from it. It is thrown from
    // `ThrowIfErrorLogged` and not here, in the middle of whatever was logging.
    if (severity == Log::Severity::Error && !unexpectedError && std::ranges::none_of(allowedErrors, allows))
        unexpectedError = text;
}

}  // namespace Brimo
