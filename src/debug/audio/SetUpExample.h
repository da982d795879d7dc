/*
 * Shares the controls in a base class, while the two subclasses supply only the slider's lower end
 * and the six cutoffs for their kind of filter.
 */
#pragma once

#include "debug/audio/PassFilter.h"
#include "engine/gui/Gui.h"

namespace Brimo {

/// Sets a filter's cutoff with the keys 1 to 6 and a slider.
class SetUpExample : public GuiComponent {
public:
    // Must be set before the first GUI pass, which reads its cutoff.
    Ref<PassFilter> filter;

protected:
    using KeyCutoffs = std::array<float, 6>;

    // `keyCutoffs` is in the order of the keys: the first value belongs to key 1.
    SetUpExample(float lowestCutoff, KeyCutoffs keyCutoffs)
        : lowestCutoff(lowestCutoff), keyCutoffs(keyCutoffs) {}

private:
    void OnUpdate() override;
    void OnGui() override;

    float lowestCutoff;
    KeyCutoffs keyCutoffs;
};

class SetUpExampleHigh : public SetUpExample {
public:
    SetUpExampleHigh() : SetUpExample(10, {10, 300, 600, 3000, 10000, 20000}) {}
};

class SetUpExampleLow : public SetUpExample {
public:
    SetUpExampleLow() : SetUpExample(100, {300, 600, 900, 2000, 6000, 20000}) {}
};

}  // namespace Brimo
