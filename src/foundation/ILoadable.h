#pragma once

#include "engine/core/Event.h"

namespace Brimo {

/// Something that needs frames to get ready. The loading sequence waits for it.
class ILoadable {
public:
    /// Raised once it is ready.
    Event<> OnLoaded;

    virtual ~ILoadable() = default;
};

}  // namespace Brimo
