#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Brimo {

class Component;
class GameObject;
class Transform;

/// The world of scene objects, which it owns, and the named scenes that can fill it.
class Scene {
public:
    /// Creates a scene's objects. None of them wakes before it has returned.
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    /// In the order of registration.
    static std::vector<std::string> Names();
    /// Empty until a scene has been loaded.
    static const std::string& ActiveName();
    /// At the frame's end, destroys all that is not marked to survive, resets the time scale and builds the
    /// scene. Throws for an unknown name.
    static void Load(const std::string& name);
    static void Reload() { Load(ActiveName()); }

    static const std::vector<Transform*>& Roots() { return roots; }
    static std::size_t ObjectCount();
    /// Searches the objects in hierarchy order.
    template <class T>
    static Ref<T> FindComponent();
    template <class T>
    static std::vector<Ref<T>> FindComponents(bool includeInactive = false);

    /// In edit mode only the components that ask for it get callbacks; the others wake when it ends.
    static bool IsEditMode() { return isEditMode; }
    static void SetEditMode(bool editMode);

    /// Destroys a scene object or a component at the frame's end, or after `delay` seconds of game time.
    /// Harmless for one that is unset or already destroyed.
    static void Destroy(const Ref<Object>& object, float delay = 0.0f);
    /// Destroys it now. Its memory stays to the frame's end, so its own code may run on.
    static void DestroyImmediate(const Ref<Object>& object);
    /// The same for a plain object: it expires now and is freed at the frame's end.
    static void Release(std::unique_ptr<Object> object);

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    static GameObject& Adopt(std::unique_ptr<GameObject> object);
    static std::unique_ptr<GameObject> Disown(GameObject& object);
    static void VisitActive(const std::function<void(GameObject&)>& visit);

    /// Carries out the destroys and the load that are due, and frees what is dead.
    static void EndFrame();
    static void DestroyDue();
    static void DestroyRoots(bool survivorsToo);
    static void BuildScene(const std::string& name);

    static inline constinit std::vector<Transform*> roots;
    static inline constinit bool isEditMode = false;
    static inline constinit bool isBuilding = false;
};

/// Edit mode for as long as it lives.
class EditModeScope {
public:
    EditModeScope() { Scene::SetEditMode(true); }
    EditModeScope(const EditModeScope&) = delete;
    ~EditModeScope() { Scene::SetEditMode(wasEditMode); }

private:
    bool wasEditMode = Scene::IsEditMode();
};

}  // namespace Brimo
