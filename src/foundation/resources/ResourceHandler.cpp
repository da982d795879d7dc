/*
 * Makes scene objects from template paths, and turns level numbers into resource names and back.
 * The functions that create objects end in one helper, which logs a missing template and passes
 * the empty reference on, so the component lookups in the header give an empty reference in turn.
 * The level functions only work on strings, and share one layout: three digits, "_v", two digits.
 */
#include "foundation/resources/ResourceHandler.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "foundation/session/SessionManager.h"

namespace Brimo::ResourceHandler {
namespace {

constexpr std::pair<std::string_view, const char*> collectableTemplates[]{
    {"dummy", "CollectableDummy"}, {"coin", "CollectableCoin"}, {"energy", "CollectableEnergy"}};

constexpr std::size_t idDigits = 3;

Ref<GameObject> InstantiateOrLog(const std::string& path, const std::string& name,
                                 std::string_view errorIfMissing) {
    const Ref<GameObject> object = Resources::Instantiate(path);
    if (!object) Log::Error(errorIfMissing);
    if (object && !name.empty()) object->name = name;
    return object;
}

}  // namespace

Ref<GameObject> Instantiate(const std::string& path, const std::string& name) {
    return InstantiateOrLog(path, name, "Template NOT FOUND at Resources/" + path);
}

Ref<GameObject> FindOrInstantiate(const std::string& path, const std::string& name) {
    const Ref<GameObject> existing = GameObject::Find(name);
    return existing ? existing : Instantiate(path, name);
}

Ref<GameObject> PlaceFirst(Ref<GameObject> object) {
    if (object) object->GetTransform().SetAsFirstSibling();
    return object;
}

// The match is exact: "coin" leads to "Prefabs/_Level/CollectableCoin". A type outside the table
// leaves the name empty.
Ref<GameObject> InstantiateCollectable(const std::string& typeName) {
    std::string name;
    for (const auto& [type, templateName] : collectableTemplates) {
        if (type == typeName) name = templateName;
    }
    return InstantiateOrLog("Prefabs/_Level/" + name, name,
                            "Collectable of type " + typeName + " NOT FOUND in Resources/Prefabs/_Level/!");
}

Ref<GameObject> InstantiateCarouselItem(const std::string& modelName) {
    const std::string name = "CarouselItem_" + modelName;
    return InstantiateOrLog("Prefabs/_Spheres/_ShopDisplay/" + name, name,
                            "Carousel item '" + name + "' NOT FOUND in Prefabs/_Spheres/_ShopDisplay!");
}

Ref<SessionManager> LoadSessionManager() {
    return ComponentOf<SessionManager>(Instantiate("Prefabs/SessionManager", "SessionManager"));
}

Ref<GameObject> LoadSpherePart(const std::string& name, const std::string& path) {
    return InstantiateOrLog("Prefabs/_Spheres/" + path, name,
                            "PART '" + name + "' NOT FOUND at Resources/Prefabs/_Spheres/" + path);
}

// A negative number becomes a placeholder: level -1 in version 3 gives "__v03", and level 12 in
// version -1 gives "012_v". The extractors below rely on the padding, which keeps names at 7
// characters for levels 0 to 999 and versions 0 to 99.
std::string GetLevelResourceName(int levelID, int levelVersion) {
    return fmt::format("{0}_v{1}", levelID < 0 ? "_" : fmt::format("{:03}", levelID),
                       levelVersion < 0 ? "" : fmt::format("{:02}", levelVersion));
}

std::string GetLevelResourcePath(int levelID, int levelVersion) {
    return "LevelPrefabs/" + GetLevelResourceName(levelID, levelVersion);
}

// A name that is a number as a whole is tried first, so "1234" gives 1234, while "012_v03" gives
// 12.
int ExtractLevelID(std::string_view levelSceneName) {
    if (const std::optional<int> id = Strings::ParseInt(levelSceneName)) return *id;
    return Strings::ParseInt(levelSceneName.substr(0, idDigits)).value_or(-1);
}

// The length is checked first, because cutting at 5 throws on a shorter name. In "012_v03" the cut
// leaves "03", hence 3.
int ExtractLevelVersion(std::string_view levelSceneName) {
    return levelSceneName.size() == 7 ? Strings::ParseInt(levelSceneName.substr(5)).value_or(-1) : -1;
}

std::string ExtractLevelSuffix_UNUSED(std::string_view levelSceneName) {
    return std::string(levelSceneName.substr(Strings::Left(levelSceneName, idDigits).size()));
}

}  // namespace Brimo::ResourceHandler
