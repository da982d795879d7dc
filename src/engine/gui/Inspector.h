#pragma once

#include "engine/gui/Gui.h"

namespace Brimo {

/// Shows the fields of some components while the scene runs, and lets switches, numbers, texts and
/// enumerations be changed. It folds into a button "Inspector". Each control is named after its field.
class Inspector : public GuiComponent {
public:
    std::vector<Ref<Component>> targets;
    bool isOpen = false;
    /// Where the button lies, in fractions of the room that there is from the screen's top left. The panel
    /// opens towards the middle.
    Vec2 anchor{1.0f, 1.0f};

    /// A new object that carries one.
    static Inspector& Create(std::vector<Ref<Component>> targets, Vec2 anchor = {1.0f, 1.0f});

private:
    void OnGui() override;

    int page = 0;
};

}  // namespace Brimo
