#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class MediatorManager;

/// Lists the live mediators for an inspector, each time `refresh` is ticked.
class MediatorViewer : public Component {
public:
    Ref<MediatorManager> mediatorManager;
    std::vector<std::string> mediators;
    bool refresh = false;

    void Refresh();
    void DescribeFields(Fields& fields) override;

private:
    void OnStart() override { GetTransform().SetAsFirstSibling(); }
    void OnLateUpdate() override;
};

}  // namespace Brimo
