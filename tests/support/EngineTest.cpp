/*
 * Gives each test its own temporary data folder, an engine that can be restarted on it, and a log
 * listener that fails the test on unexpected errors. The listener is set before the engine starts
 * and removed after it ends, so errors from both are judged. Awaited errors are settled last, in
 * the destructor.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "engine/platform/Application.h"

namespace Brimo {
namespace {

std::filesystem::path CreateTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brimo-test-XXXXXX";
    // mkdtemp writes the final name over the X characters in place, so the pattern becomes the
    // path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    return pattern;
}

}  // namespace

EngineTest::EngineTest() : dataFolder(CreateTemporaryFolder()) {
    Log::SetListener(std::bind_front(&EngineTest::OnLog, this));
    Restart();
}

EngineTest::~EngineTest() {
    // The derived fixture is gone, so nothing may call back into it while the scene is destroyed.
    Expire();
    engine.reset();
    Log::SetListener(nullptr);
    std::filesystem::remove_all(dataFolder);
    for (const AllowedError& error : allowedErrors)
        EXPECT_FALSE(error.isAwaited) << "No error said: " << error.text;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / Engine::nominalFrame)));
}

void EngineTest::RunSteps(int count) {
    // Rounds to whole microseconds, so a step stored as 0.0199999996 counts as 0.02.
    const double step = std::round(Time::FixedStep() * 1e6) / 1e6;
    for (int i = 0; i < count; ++i) engine->RunFrame(step);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds runs none.
    for (const double end = Time::RealNow() + seconds; !condition(); RunFrames()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

void EngineTest::Restart() {
    // emplace destroys the old engine before it builds the new one, so the two never share the
    // folder.
    engine.emplace(Engine::Options{.dataFolder = dataFolder});
    Application::SetSystemLanguage(Application::Language::English);
}

void EngineTest::ExpectError(std::string text) {
    allowedErrors.push_back({std::move(text), true});
}

void EngineTest::AllowError(std::string text) {
    allowedErrors.push_back({std::move(text), false});
}

int EngineTest::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void EngineTest::OnLog(Log::Severity severity, std::string_view text) {
    lines.emplace_back(text);
    if (severity != Log::Severity::Error) return;
    bool isAllowed = false;
    for (AllowedError& error : allowedErrors) {
        // The search goes on after a match, so one line can satisfy several expectations.
        if (text.find(error.text) == text.npos) continue;
        isAllowed = true;
        error.isAwaited = false;
    }
    EXPECT_TRUE(isAllowed) << "Unexpected error log: " << text;
}

}  // namespace Brimo
