#pragma once

#include <vector>

#include "engine/canvas/Image.h"

namespace Brimo {

/// Shows the image on its object while any of some windows is active.
class WindowsBackgroundBehaviour : public Component {
public:
    std::vector<Ref<GameObject>> windows;

private:
    void OnStart() override { image = GetComponent<Image>(); }
    void OnUpdate() override {
        image->SetEnabled(std::ranges::any_of(
            windows, [](const auto& window) { return window && window->IsActiveInHierarchy(); }));
    }

    Ref<Image> image;
};

}  // namespace Brimo
