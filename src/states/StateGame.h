#pragma once

#include "foundation/shell/BaseState.h"

namespace Brimo {

/// One visit to a level, from loading it to leaving it.
class StateGame : public BaseState {
public:
    using BaseState::BaseState;
};

}  // namespace Brimo
