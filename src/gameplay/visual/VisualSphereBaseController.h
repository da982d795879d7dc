#pragma once

#include "gameplay/visual/VisualSphereView.h"

namespace Brimo {

/// Moves the view on its object. A view has one controller at a time; see `SphereManager`.
class VisualSphereBaseController : public Component {
public:
    void Show() { view->SetActive(true); }
    virtual void Hide() { view->SetActive(false); }
    virtual void SetView(VisualSphereView& value) { view = value; }

protected:
    Ref<VisualSphereView> view;
};

}  // namespace Brimo
