#pragma once

#include "foundation/shell/BaseState.h"

namespace Brimo {

/// The level map and the menus over it.
class StateMenu : public BaseState {
public:
    using BaseState::BaseState;
};

}  // namespace Brimo
