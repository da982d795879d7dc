#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Brimo {

/// The components of one kind that are enabled on an active object, in the order they became so.
template <class T>
class ActiveList {
public:
    static const std::vector<T*>& All() { return items; }
    /// Changes whenever the list does.
    static std::uint64_t Version() { return version; }
    static void Add(T& item) {
        items.push_back(&item);
        ++version;
    }
    static void Remove(T& item) {
        const auto found = std::find(items.rbegin(), items.rend(), &item);
        if (found == items.rend()) return;
        items.erase(std::next(found).base());
        ++version;
    }

private:
    static inline constinit std::vector<T*> items;
    static inline constinit std::uint64_t version = 0;
};

}  // namespace Brimo
