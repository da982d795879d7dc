#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class DebugController;
class MediatorViewer;

/// What the replay scene adds to the harness: it keeps the two small inspectors supplied.
class ReplayScene : public Component {
public:
    Ref<DebugController> debugController;
    Ref<MediatorViewer> mediatorViewer;

private:
    void OnUpdate() override;
};

}  // namespace Brimo
