#pragma once

#include "gameplay/visual/VisualSphereViews.h"

namespace Brimo {

/// Shows a Hornet through the `VisualSphereGameController` on its object.
class TestVisual : public Component {
public:
    /// Its parts come in the levels from 1 to this.
    static constexpr int highestLevel = 4;

    Ref<VisualHornetView> hornetView;

    /// Gives it parts of random levels once a second, for ever.
    Routine NewParts();

private:
    void OnStart() override;
};

}  // namespace Brimo
