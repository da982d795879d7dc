#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Recycles the components that a spawner emits. It never shrinks and destroys nothing.
template <class T>
class SpawnerPool : public Object {
public:
    using CreateObject = std::function<T&()>;

    explicit SpawnerPool(CreateObject create) : create(std::move(create)) {}

    /// The oldest free object, or else a new one.
    T& GetObject() {
        for (Entry& entry : entries) {
            if (entry.object && !std::exchange(entry.isUsed, true)) return *entry.object;
        }
        return *entries.emplace_back(Entry{create(), true}).object;
    }

    void ReleaseObject(T& anObject) {
        const auto found = std::ranges::find(entries, Ref<T>(anObject), &Entry::object);
        if (found == entries.end()) return Log::Warning("Object not found in pool: {}", anObject.GetName());
        found->isUsed = false;
    }

private:
    struct Entry {
        Ref<T> object;
        bool isUsed;
    };

    std::vector<Entry> entries;
    CreateObject create;
};

}  // namespace Brimo
