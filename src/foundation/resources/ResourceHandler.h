#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/resources/AssetBundlesHandler.h"

namespace Brimo {

class Backend;
class CarouselItem;
class Collectable;
class DebugController;
class DebugRespawner;
class Environment;
class IGameplay;
class ILevel;
class LevelController;
class ParticleHit;
class ParticlePuff;
class PlayTestController;
class SelectCurrentSphereCarouselItem;
class SessionManager;
class SpawnerBall;
class SpawnerProjectile;
class UI;

/// Makes the game's objects from their templates. A template that is missing is logged and gives nothing.
///
/// What is loaded here belongs to higher layers. Each loader is a template on the type that it gives, only
/// so that the caller, not this header, includes that type.
namespace ResourceHandler {

/// An empty `name` keeps the default name of a copy.
Ref<GameObject> Instantiate(const std::string& path, const std::string& name = "");
/// The scene's object of that name, else a new one.
Ref<GameObject> FindOrInstantiate(const std::string& path, const std::string& name);
Ref<GameObject> PlaceFirst(Ref<GameObject> object);
/// By the name of its `CollectableTypes` value.
Ref<GameObject> InstantiateCollectable(const std::string& typeName);
Ref<GameObject> InstantiateCarouselItem(const std::string& modelName);

template <class T>
Ref<T> ComponentOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<T>() : Ref<T>();
}

template <class T = IGameplay>
Ref<T> LoadGameplay() {
    return ComponentOf<T>(FindOrInstantiate("Prefabs/Game", "Game"));
}
template <class T = UI>
Ref<T> LoadUI() {
    return ComponentOf<T>(FindOrInstantiate("Prefabs/UI", "UI"));
}
Ref<SessionManager> LoadSessionManager();
template <class T = Backend>
Ref<T> LoadBackend() {
    return ComponentOf<T>(Instantiate("Prefabs/Backend", "Backend"));
}
template <class T = PlayTestController>
Ref<T> LoadPlaytestUI() {
    return ComponentOf<T>(FindOrInstantiate("Prefabs/_Playtest/PlayTestUI", "PlayTestUI"));
}
template <class T = DebugRespawner>
Ref<T> LoadDebugRespawner() {
    if (const Ref<T> existing = Scene::FindComponent<T>()) return existing;
    return ComponentOf<T>(PlaceFirst(Instantiate("Prefabs/_Debug/DebugRespawner", "DEBUG Respawner")));
}
template <class T = DebugController>
Ref<T> LoadDebugController() {
    return ComponentOf<T>(PlaceFirst(FindOrInstantiate("Prefabs/DebugController", "DebugController")));
}

Ref<GameObject> LoadSpherePart(const std::string& name, const std::string& path);
template <class T = Collectable, class CollectableTypes>
Ref<T> LoadCollectable(CollectableTypes type) {
    return ComponentOf<T>(InstantiateCollectable(EnumName(type)));
}
template <class T = SelectCurrentSphereCarouselItem>
Ref<T> LoadSelectCurrentSphereCarouselItem() {
    return ComponentOf<T>(Instantiate("Prefabs/_MenuUI/SelectCurrentSphereCarouselItem"));
}
template <class T = ParticlePuff>
Ref<T> LoadParticlePuff() {
    return ComponentOf<T>(Instantiate("Fx/ParticlePuff/ParticlePuffPrefab"));
}
template <class T = ParticleHit>
Ref<T> LoadParticleHit() {
    return ComponentOf<T>(Instantiate("Fx/ParticleHit/ParticleHitPrefab"));
}
template <class T = SpawnerBall>
Ref<T> LoadSpawnerBall() {
    return ComponentOf<T>(Instantiate("Prefabs/_Level/SpawnerBall"));
}
template <class T = SpawnerProjectile>
Ref<T> LoadSpawnerProjectile() {
    return ComponentOf<T>(Instantiate("Prefabs/_Level/SpawnerProjectile"));
}
template <class T = CarouselItem, class DuravOdadidModels>
Ref<T> LoadCarouselItem_UNUSED(DuravOdadidModels model) {
    return ComponentOf<T>(InstantiateCarouselItem(EnumName(model)));
}

/// The preset itself, shared; null when there is none.
template <class T = Environment>
std::shared_ptr<T> LoadEnvironment(int environmentID) {
    return Resources::Load<T>("Environments/Environment_" + std::to_string(environmentID));
}

/// "012_v03" for level 12 in version 3.
std::string GetLevelResourceName(int levelID, int levelVersion);
std::string GetLevelResourcePath(int levelID, int levelVersion);
/// These two give -1 for a name that does not hold the number.
int ExtractLevelID(std::string_view levelSceneName);
int ExtractLevelVersion(std::string_view levelSceneName);
std::string ExtractLevelSuffix_UNUSED(std::string_view levelSceneName);

/// A prepared level from its bundle, in place of the one loaded before.
template <class T = ILevel>
Ref<T> LoadLevel(int levelID, int levelVersion) {
    const Ref<GameObject> object = AssetBundlesHandler::LoadLevel(levelID, levelVersion);
    if (!object)
        Log::Error("Level asset bundle not found for levelID:{0} levelVersion:{1}", levelID, levelVersion);
    return ComponentOf<T>(object);
}

/// Prepares the level that is being authored in the open scene, if there is one.
template <class T = ILevel, class Controller = LevelController>
Ref<T> LoadExistingLevel() {
    const Ref<Controller> controller = Scene::FindComponent<Controller>();
    if (!controller) return {};
    const Ref<GameObject> root = controller->GetGameObject();
    controller->PrepareForGame();
    Scene::Destroy(controller);
    return ComponentOf<T>(root);
}

}  // namespace ResourceHandler
}  // namespace Brimo
