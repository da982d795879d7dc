#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Brimo {

/// How many emitted objects may be alive at once, whatever a level file says: a level's spawners together
/// stay within a bound of memory and of physics work a step.
struct SpawnerLimits {
    static constexpr std::size_t mostAlive = 64;          ///< Of one spawner.
    static constexpr std::size_t mostAliveInLevel = 512;  ///< Of all the scene's spawners together.

    /// Of all the scene's pools together.
    static std::size_t AliveInScene() { return aliveInScene; }

protected:
    static inline std::size_t aliveInScene = 0;
};

/// Recycles the components that a spawner emits. Past either of the limits it gives nothing, and the
/// emission is skipped. It never shrinks and destroys nothing.
template <class T>
class SpawnerPool : public Object, public SpawnerLimits {
public:
    using CreateObject = std::function<T&()>;

    explicit SpawnerPool(CreateObject create) : create(std::move(create)) {}
    SpawnerPool(const SpawnerPool&) = delete;
    SpawnerPool& operator=(const SpawnerPool&) = delete;
    ~SpawnerPool() { aliveInScene -= inUse; }

    /// The oldest free object, or else a new one; null when a limit is reached.
    T* GetObject() {
        ForgetDestroyed();
        if (inUse >= mostAlive || aliveInScene >= mostAliveInLevel) return nullptr;
        const auto free = std::ranges::find(entries, false, &Entry::isUsed);
        T& object =
            free != entries.end() ? *free->object : *entries.emplace_back(Entry{create(), false}).object;
        MarkUsed(object, true);
        return &object;
    }

    void ReleaseObject(T& anObject) {
        const auto found = std::ranges::find(entries, Ref<T>(anObject), &Entry::object);
        if (found == entries.end()) return Log::Warning("Object not found in pool: {}", anObject.GetName());
        if (found->isUsed) MarkUsed(anObject, false);
    }

    std::size_t InUse() const { return inUse; }

private:
    struct Entry {
        Ref<T> object;
        bool isUsed;
    };

    void MarkUsed(T& object, bool isUsed) {
        std::ranges::find(entries, Ref<T>(object), &Entry::object)->isUsed = isUsed;
        inUse = isUsed ? inUse + 1 : inUse - 1;
        aliveInScene = isUsed ? aliveInScene + 1 : aliveInScene - 1;
    }

    /// An object that the scene destroyed is alive no more.
    void ForgetDestroyed() {
        for (const Entry& entry : entries) {
            if (!entry.object && entry.isUsed) {
                --inUse;
                --aliveInScene;
            }
        }
        std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
    }

    std::vector<Entry> entries;
    CreateObject create;
    std::size_t inUse = 0;
};

}  // namespace Brimo
