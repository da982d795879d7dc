#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace Brimo {

/// An ordered list of handlers. A subscription ends with its owner. Raising runs over the list as it was
/// when the raise began and allocates nothing; a copy of an event holds the handlers of that moment.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// Appends a handler, even if an equal one is already there.
    void Add(Handler handler) {
        auto list = LiveHandlers();
        list->push_back(std::move(handler));
        handlers = std::move(list);
    }
    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the latest subscription equal to `handler`, if there is one.
    void Remove(const Handler& handler) {
        auto list = LiveHandlers();
        const auto found = std::find(list->rbegin(), list->rend(), handler);
        if (found != list->rend()) list->erase(std::next(found).base());
        handlers = std::move(list);
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) { Remove(Handler(owner, method)); }

    void Clear() { handlers.reset(); }

    bool HasListeners() const { return handlers && std::any_of(handlers->begin(), handlers->end(), IsLive); }

    void Raise(Args... args) const {
        if (const auto list = handlers) {
            for (const Handler& handler : *list) handler(args...);
        }
    }

private:
    using List = std::vector<Handler>;

    static bool IsLive(const Handler& handler) { return static_cast<bool>(handler); }

    std::shared_ptr<List> LiveHandlers() const {
        auto list = std::make_shared<List>();
        if (handlers) std::copy_if(handlers->begin(), handlers->end(), std::back_inserter(*list), IsLive);
        return list;
    }

    std::shared_ptr<const List> handlers;
};

}  // namespace Brimo
