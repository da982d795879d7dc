#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// A test with a fresh engine and an empty data folder. An error log that it does not expect fails it.
/// It is an `Object`, so `this` can own subscriptions and tweens.
class EngineTest : public testing::Test, public Object {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames of one fixed step each.
    void RunSteps(int count = 1);
    /// False when `seconds` of frames have passed without the condition coming true.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0);

    /// Ends the engine as a kill would, unless `engine->Quit()` came first, and starts a new one on the same
    /// data folder. Resources and settings must be registered again.
    void Restart();

    /// Errors that contain `text` are allowed from now on, and at least one must come.
    void ExpectError(std::string text);
    /// Allows them without asking for one.
    void AllowError(std::string text);
    /// How many lines of any severity contained `text`.
    int CountLogged(std::string_view text) const;

    /// A new object that carries one component.
    template <class T>
    T& Spawn(std::string name = "Test") {
        return GameObject::Create(std::move(name)).AddComponent<T>();
    }

    const std::filesystem::path dataFolder;
    std::optional<Engine> engine;

private:
    struct AllowedError {
        std::string text;
        bool isAwaited;
    };

    void OnLog(Log::Severity severity, std::string_view text);

    std::vector<std::string> lines;
    std::vector<AllowedError> allowedErrors;
};

/// Matches a vector that is within `tolerance` of another.
MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Math::Distance(arg, expected) <= tolerance;
}
inline auto IsNear(Vec3 expected) {
    return IsNear(expected, 1e-4f);
}

}  // namespace Brimo

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm
