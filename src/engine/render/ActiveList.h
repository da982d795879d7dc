#pragma once

#include <algorithm>
#include <vector>

namespace Brimo {

/// The components of one kind that are enabled on an active object, in the order they became so.
template <class T>
class ActiveList {
public:
    static const std::vector<T*>& All() { return items; }
    static void Add(T& item) { items.push_back(&item); }
    static void Remove(T& item) {
        const auto found = std::find(items.rbegin(), items.rend(), &item);
        if (found != items.rend()) items.erase(std::next(found).base());
    }

private:
    static inline constinit std::vector<T*> items;
};

}  // namespace Brimo
