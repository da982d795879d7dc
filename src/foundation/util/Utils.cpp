/*
 * Gathers helpers for version text, installation ids, tags and layers of whole hierarchies, and
 * the removal of components. Removal rests on Requires, which reads the requirement that a
 * component declares: DestroyAllComponents uses it to order its work, and CanDestroy to answer for
 * one component. Nothing is kept between calls.
 */
#include "foundation/util/Utils.h"

#include <chrono>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"

namespace Brimo::Utils {
namespace {

// The numbers by which the game server knows languages and platforms.
constexpr int languageChinese = 6;
constexpr int languageEnglish = 10;
constexpr int platformLinuxPlayer = 13;
constexpr int platformLinuxEditor = 16;

constexpr int idRandomLimit = 2147483646;

std::uint64_t ToIdPart(double value, Random& random) {
    // From 2^63 upwards the value does not fit what llrint returns, so a random number stands in
    // for it.
    if (value >= 9.223372036854776e18) return random.Range(0, idRandomLimit);
    return static_cast<std::uint64_t>(std::llrint(value));
}

}  // namespace

int ConvertVersionToInt(std::string_view versionString) {
    const auto fail = [&](std::string_view reason) {
        Log::Warning("Converting version '{0}' to int failed: {1}", versionString, reason);
        return 0;
    };
    const auto parts = Strings::Split(versionString, '.');
    if (parts.size() < 3) return fail("it has fewer than three parts");
    std::string digits;
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> part = Strings::ParseInt(parts[i]);
        if (!part) return fail("a part is not a number");
        // Padding keeps versions in order as numbers: 1.2.10 becomes 001002010, which is above
        // 001002009 for 1.2.9.
        digits += fmt::format("{:03}", *part);
    }
    // A large first part can overflow: "3000.0.0" becomes 3000000000, which no int holds.
    const std::optional<int> version = Strings::ParseInt(digits);
    return version ? *version : fail("it does not fit into 32 bits");
}

std::string FormatNumeral(int number) {
    return fmt::format("{}{}", number, number == 1 ? "st" : number == 2 ? "nd" : number == 3 ? "rd" : "th");
}

// Only Chinese has a number of its own here; every other system language is written as 10. The
// last three parts are upper-case hex.
std::string GenerateUniqueID() {
    // Not the game's source: two installations must differ even when they play with the same seed.
    Random random(std::chrono::system_clock::now().time_since_epoch().count());
    const bool isChinese = Application::SystemLanguage() == Application::Language::Chinese;
    const double seconds = DateTime::UtcNow().SecondsSince(DateTime::FromCalendar(1970, 1, 1, 8));
    const float micro = static_cast<float>(Time::RealNow()) * 1e6f;
    return fmt::format("{}-{}-{:X}-{:X}-{:X}", isChinese ? languageChinese : languageEnglish,
                       Application::IsEditor() ? platformLinuxEditor : platformLinuxPlayer,
                       ToIdPart(seconds, random), ToIdPart(micro, random), random.Range(0, idRandomLimit));
}

void SetTagWithChildren(Transform& transform, const std::string& tag) {
    transform.GetGameObject().VisitHierarchy(true, [&](GameObject& object) { object.tag = tag; });
}

void SetLayerWithChildren(Transform& transform, int layer) {
    transform.GetGameObject().VisitHierarchy(true, [&](GameObject& object) { object.SetLayer(layer); });
}

// Works in two passes, so that a component goes after those that need it. One that is needed by a
// kind in `except` stays, and an error is logged for it.
void DestroyAllComponents(GameObject& parent, bool immediate, const std::vector<ComponentKind>& except) {
    // What is destroyed at the frame's end is still on the object, but no longer needs anything.
    std::vector<Ref<Component>> remaining = parent.GetComponents<Component>();
    // False means that something in `remaining` still needs the component; a reference that is
    // already empty counts as done.
    const auto tryToDestroy = [&](Ref<Component> component) {
        if (!component) return true;
        const auto needsIt = [&](const Ref<Component>& other) {
            return other && Requires(*other, *component);
        };
        if (std::ranges::any_of(remaining, needsIt)) return false;
        std::erase(remaining, component);
        immediate ? Scene::DestroyImmediate(component) : Scene::Destroy(component);
        return true;
    };

    std::vector<Ref<Component>> required;
    // Walks a list of its own, because tryToDestroy erases from `remaining`.
    for (const Ref<Component>& component : parent.GetComponents<Component>()) {
        if (!component || IsKindOf<Transform>(*component)) continue;
        if (std::ranges::any_of(except, [&](ComponentKind isKind) { return isKind(*component); })) continue;
        if (!tryToDestroy(component)) required.push_back(component);
    }
    // There is one retry, in the order of the first pass; what is still needed when its turn comes
    // is logged and stays.
    for (const Ref<Component>& component : required) {
        if (tryToDestroy(component)) continue;
        Log::Error("{}: Cannot destroy component '{}'", parent.name,
                   TypeName(component->GetComponentType().info));
    }
}

// The dynamic_cast crosses from Component to an unrelated base through the object's real class. A
// class without ComponentRequirement needs nothing.
bool Requires(const Component& obj, const Component& requirement) {
    const auto* const declared = dynamic_cast<const ComponentRequirement*>(&obj);
    return declared && declared->requiredKind(requirement);
}

bool CanDestroy(const GameObject& go, const Component& component) {
    return std::ranges::none_of(go.Components(),
                                [&](const auto& other) { return Requires(*other, component); });
}

}  // namespace Brimo::Utils
