#pragma once

#include "engine/core/Event.h"

namespace Brimo {

/// Leaves the method subscribed exactly once, or not at all, however often it is called.
template <class Owner, class Method, class... Args>
void SetSubscribed(Event<Args...>& event, bool subscribed, Owner* owner, Method method) {
    event.Remove(owner, method);
    if (subscribed) event.Add(owner, method);
}

}  // namespace Brimo
