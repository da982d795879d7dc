#pragma once

#include "engine/core/Event.h"

namespace Brimo {

template <class... Args>
Event<Args...> EventTaking(const Callback<Args...>&);

/// The event whose handlers have this type.
template <class Handler>
using EventOf = decltype(EventTaking(Handler()));

}  // namespace Brimo
