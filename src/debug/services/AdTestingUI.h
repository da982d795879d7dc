#pragma once

#include "debug/services/CornerMenu.h"

namespace Brimo {

/// Calls the ad controller and sets the session's status by hand.
class AdTestingUI : public CornerMenu {
public:
    AdTestingUI() : CornerMenu("Ads", 0) {}

private:
    void DrawMenu() override;
};

}  // namespace Brimo
